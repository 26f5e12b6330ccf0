/*
 * Lets a spin box accept a number typed outside its range as unfinished input instead of refusing
 * the keystroke. It then reports that number through Beyond when the user presses Enter or leaves
 * the field. validate widens the base check using TypedBeyond. The key and focus handlers call
 * TellBeyond before the base class handles the event.
 */
#include "pc/NumberBox.h"

#include <QKeyEvent>
#include <optional>

namespace pc {

namespace {

// More digits than any field takes, and few enough for a number.
constexpr qsizetype kMostDigits = 12;

}  // namespace

std::optional<qlonglong> NumberBox::TypedBeyond(const QString& text) const {
    QString digits = text;
    if (!prefix().isEmpty() && digits.startsWith(prefix())) digits.remove(0, prefix().size());
    if (!suffix().isEmpty() && digits.endsWith(suffix())) digits.chop(suffix().size());
    digits = digits.trimmed();
    // The digit limit keeps toLongLong within range: twelve digits fit well inside a qlonglong, so
    // no typed length can overflow it.
    if (digits.isEmpty() || digits.size() > kMostDigits) return std::nullopt;
    bool number = false;
    const qlonglong value = digits.toLongLong(&number);
    // Numbers inside LeastTyped()..maximum() give none, since the base check handles them. With a
    // range of 0 to 999999, "1234567" comes back as 1234567.
    if (!number || (value >= LeastTyped() && value <= maximum())) return std::nullopt;
    return value;
}

QValidator::State NumberBox::validate(QString& text, int& pos) const {
    const QValidator::State state = QSpinBox::validate(text, pos);
    if (state == QValidator::Invalid && TypedBeyond(text)) return QValidator::Intermediate;
    return state;
}

void NumberBox::TellBeyond() {
    if (const auto typed = TypedBeyond(text())) emit Beyond(QString::number(*typed));
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    // text() is read before the base handler acts on Enter, so it still holds what the user typed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) TellBeyond();
    QSpinBox::keyPressEvent(event);
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    TellBeyond();
    QSpinBox::focusOutEvent(event);
}

}  // namespace pc
