/*
 * Asks for the member's nickname, OT name or both, building only the line edits that
 * save::NamesNeeded asks for and leaving the others null, which the OK check, the first focus and
 * the getters all rely on.
 */
#include "pc/MemberNamesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pc/Page.h"

namespace pc {

MemberNamesDialog::MemberNamesDialog(const save::NamesNeeded& needed, const QString& offered, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Names of the member"));
    auto* form = new QFormLayout(this);
    auto* why = new QLabel(tr("This member comes from a game whose letters this save's game writes as other bytes, and "
                              "the real games trade no member across. Give its names as this game writes them."),
                           this);
    why->setWordWrap(true);
    form->addRow(why);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // OK is enabled only while every field shown holds text; a field not asked is null and puts no
    // condition on it.
    const auto needsText = [this, ok] {
        ok->setEnabled((!nickname_ || !nickname_->text().isEmpty()) && (!otName_ || !otName_->text().isEmpty()));
    };
    if (needed.nickname) {
        nickname_ = new QLineEdit(offered, this);
        AddLabelled(form, tr("&Nickname"), nickname_);
        connect(nickname_, &QLineEdit::textChanged, this, needsText);
    }
    if (needed.otName) {
        otName_ = new QLineEdit(this);
        AddLabelled(form, tr("O&T name"), otName_);
        connect(otName_, &QLineEdit::textChanged, this, needsText);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // Run once after the fields exist so OK starts right: the OT name field starts empty, so
    // asking for it starts OK disabled.
    needsText();
    (nickname_ ? nickname_ : otName_)->setFocus();
}

// A name that was not asked reads as an empty string.
QString MemberNamesDialog::Nickname() const { return nickname_ ? nickname_->text() : QString(); }
QString MemberNamesDialog::OtName() const { return otName_ ? otName_->text() : QString(); }

}  // namespace pc
