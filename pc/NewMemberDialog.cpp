/*
 * Builds a form dialog that asks for a species by name, a level and one of two ways to set DVs,
 * then turns the answers into a Choice. The constructor lays out the controls. Chosen reads them
 * as they stand whenever it is called, so the answer reflects what was chosen when the dialog
 * closed.
 */
#include "pc/NewMemberDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "pc/NameChoosers.h"
#include "pc/Page.h"
#include "save/ExperienceCurve.h"
#include "save/PartyRecord.h"
#include "ui/ChooserWidget.h"

namespace pc {

NewMemberDialog::NewMemberDialog(const QString& place, game::Language language, QWidget* parent) : QDialog(parent) {
    // The title stays short, so that no window's frame cuts it; the place is
    // said inside.
    setWindowTitle(tr("New member"));
    auto* form = new QFormLayout(this);
    auto* where = new QLabel(tr("A new member for %1, as the game makes one it gives you.").arg(place));
    where->setWordWrap(true);
    form->addRow(where);
    species_ = SpeciesChooser(language, this);
    AddLabelled(form, tr("&Species"), species_);
    // The levels the game's experience curves reach.
    level_ = new QSpinBox(this);
    level_->setRange(1, save::kMaxLevel);
    level_->setValue(5);
    AddLabelled(form, tr("&Level"), level_);
    dvs_ = new ChooserWidget(this);
    dvs_->addItem(tr("At random, as the game draws them for a new Pokemon"));
    dvs_->addItem(tr("The best: %1 each").arg(int(save::kMaxDv)));
    AddLabelled(form, tr("&DVs"), dvs_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    species_->setFocus();
}

std::optional<NewMemberDialog::Choice> NewMemberDialog::Chosen() const {
    const int species = species_->Code();
    // Code gives -1 for a name that matches nothing listed. Any value of zero or below is refused,
    // so no Choice is built from a failed lookup.
    if (species <= 0) return std::nullopt;
    // bestDvs is true only for the second entry, index 1, so the order in which the two DV entries
    // are added above must stay as it is.
    return Choice{uint8_t(species), uint8_t(level_->value()), dvs_->currentIndex() == 1};
}

}  // namespace pc
