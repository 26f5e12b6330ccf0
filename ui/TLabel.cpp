/*
 * Wraps a QLabel as a caption that takes the size of its text. A caption set while a handler runs
 * is kept in heldCaption_ and reaches the label through ApplyHeld. Caption reads the held text
 * first, so code sees its own change at once.
 */
#include "ui/TLabel.h"

#include <QLabel>

#include <utility>

#include "ui/HeldChanges.h"
#include "ui/Text8.h"

// Goes through the protected constructor, which a derived label calls with a QLabel of its own
// type.
TLabel::TLabel(QWidget* parent) : TLabel(new QLabel(parent)) {}

TLabel::TLabel(QLabel* label) : TControl(label), label_(label) {
    label_->setWordWrap(false);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(std::string_view caption) {
    if (HeldChanges::Holding()) {
        heldCaption_ = ui::FromText8(caption);
        HeldChanges::Hold(*this);
        return;
    }
    heldCaption_.reset();
    ApplyCaption(ui::FromText8(caption));
}

std::string TLabel::Caption() const { return ui::ToText8(heldCaption_.value_or(label_->text())); }

void TLabel::ApplyHeld() {
    if (heldCaption_) ApplyCaption(*std::exchange(heldCaption_, std::nullopt));
    TControl::ApplyHeld();
}

void TLabel::ApplyCaption(const QString& caption) {
    // The same caption again is no news to a screen reader.
    if (caption != label_->text()) label_->setText(caption);
    // Resizing runs even for an unchanged caption, so the label is fitted to its text either way.
    label_->adjustSize();
}

// control must not be null: its widget is read without a check.
void TLabel::SetFocusControl(TControl* control) { label_->setBuddy(control->Widget()); }
