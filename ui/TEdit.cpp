#include "ui/TEdit.h"

#include <QLineEdit>
#include <QValidator>
#include <utility>

#include "ui/HeldChanges.h"
#include "ui/LineEditAccessible.h"
#include "ui/Text8.h"

namespace {

// QLineEdit's own limit also cuts text set from code, so the limit is a
// validator instead: Qt consults it for what the user types or pastes only.
// Qt asks it after the edit has taken the new text, so the length before the
// change is followed through textChanged. Qt only refuses a change that
// turns acceptable text into unacceptable, so text set from code must count
// as acceptable too, also when an undo brings it back: from unacceptable
// text, Qt would let every later key through.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* edit, const int& maxLength, const bool& settingFromCode, const QString& textFromCode)
        : QValidator(edit), maxLength_(maxLength), settingFromCode_(settingFromCode), textFromCode_(textFromCode) {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { shownLength_ = text.size(); });
    }
    State validate(QString& input, int&) const override {
        bool withinLimit = maxLength_ == 0 || input.size() <= maxLength_;
        bool shorter = input.size() < shownLength_;
        return settingFromCode_ || withinLimit || shorter || input == textFromCode_ ? Acceptable : Invalid;
    }

private:
    const int& maxLength_;
    const bool& settingFromCode_;
    const QString& textFromCode_;
    qsizetype shownLength_ = 0;
};

}  // namespace

TEdit::TEdit(QWidget* parent) : TControl(new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(Widget())) {
    InstallLineEditAccessible();
    edit_->setValidator(new TypingLimit(edit_, maxLength_, settingFromCode_, textFromCode_));
    QObject::connect(edit_, &QLineEdit::editingFinished, edit_, [this] { Fire(OnExit); });
}

std::string TEdit::Text() const { return ui::ToText8(heldText_.value_or(edit_->text())); }

void TEdit::SetText(std::string_view text) {
    if (HeldChanges::Holding()) {
        heldText_ = ui::FromText8(text);
        HeldChanges::Hold(*this);
        return;
    }
    heldText_.reset();
    ApplyText(ui::FromText8(text));
}

void TEdit::ApplyHeld() {
    if (heldText_) ApplyText(*std::exchange(heldText_, std::nullopt));
    TControl::ApplyHeld();
}

void TEdit::ApplyText(const QString& text) {
    textFromCode_ = text;
    if (text == edit_->text()) return;
    settingFromCode_ = true;
    edit_->setText(text);
    settingFromCode_ = false;
}

void TEdit::SetMaxLength(int maxLength) { maxLength_ = maxLength; }
