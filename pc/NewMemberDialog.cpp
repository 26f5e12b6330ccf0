#include "pc/NewMemberDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include "pc/NameChoosers.h"
#include "pc/Page.h"

namespace pc {

NewMemberDialog::NewMemberDialog(const QString& place, game::Language language, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("New member in %1").arg(place));
    auto* form = new QFormLayout(this);
    species_ = SpeciesChooser(language, this);
    AddLabelled(form, tr("&Species"), species_);
    // The levels the game's experience curves reach.
    level_ = new QSpinBox(this);
    level_->setRange(1, 100);
    level_->setValue(5);
    AddLabelled(form, tr("&Level"), level_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    species_->setFocus();
}

std::optional<NewMemberDialog::Choice> NewMemberDialog::Chosen() const {
    const int species = species_->Code();
    if (species <= 0) return std::nullopt;
    return Choice{uint8_t(species), uint8_t(level_->value())};
}

}  // namespace pc
