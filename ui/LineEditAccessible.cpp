/*
 * Supplies Qt accessibility interfaces for line edits and spin boxes through a factory installed
 * once. EditAccessible answers text, selection, caret and geometry queries straight from the
 * QLineEdit it wraps, giving nothing away when the echo mode is not Normal and treating a line
 * boundary as the whole text. SpinBoxAccessible answers value queries from the spin box and passes
 * every text and editable-text call to a private EditAccessible built on the box's inner line
 * edit. Character rectangles come from probing the edit's cursorPositionAt with a binary search,
 * which shows where its scrolled text begins.
 */
#include "ui/LineEditAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>
#include <memory>
#include <optional>

namespace {

class EditAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    // textChanged and returnPressed are recorded as the signals that control this object.
    explicit EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // Each requested interface is cast to its own base before becoming a void pointer, so the
    // caller gets the right subobject of this multiply inherited class; other types go to
    // QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        // The value passes through Shown, so a password reads as stars or nothing; an empty result
        // falls back to the widget's own text, and an empty description then to the placeholder.
        QString text;
        if (kind == QAccessible::Value) text = Shown(Edit()->text());
        if (text.isEmpty()) text = QAccessibleWidget::text(kind);
        if (text.isEmpty() && kind == QAccessible::Description) text = Edit()->placeholderText();
        return text;
    }
    // A value given goes in only where the edit's own check takes it.
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
        QString value = text;
        int position = 0;
        // validate takes the string and position by reference and may rewrite them, so it works on
        // a copy; Intermediate and Invalid both leave the text unchanged, and with no validator
        // any text is set.
        if (Edit()->validator() && Edit()->validator()->validate(value, position) != QValidator::Acceptable) return;
        Edit()->setText(value);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // editable is reported even when readOnly is true; passwordEdit covers every echo mode but
        // Normal.
        state.editable = true;
        state.readOnly = Edit()->isReadOnly();
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // Text.
    QString text(int startOffset, int endOffset) const override {
        // A reversed range or any hidden echo mode gives an empty string; mid clips a range that
        // runs past the end.
        if (startOffset > endOffset || Edit()->echoMode() != QLineEdit::Normal) return {};
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Edit()->text().size()); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    // A line edit has at most one selection, so only index 0 means anything to the selection
    // calls.
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index != 0 || !Edit()->hasSelectedText()) return;
        *startOffset = Edit()->selectionStart();
        *endOffset = *startOffset + int(Edit()->selectedText().size());
    }
    // Adding a selection replaces the one already there, since there is only one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override {
        if (index == 0) Edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        // QLineEdit::setSelection takes a start and a length, so the end becomes a length: 3 to 7
        // selects four characters.
        if (index == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The caret goes to the end first and then to the start, so the edit scrolls the end into
        // view and then the start, leaving the caret at the start.
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // An offset outside 0 to count gives an empty run at that offset; any other offset gets
        // one run over the whole text, 0 to count.
        const int count = characterCount();
        *startOffset = offset < 0 || offset > count ? offset : 0;
        *endOffset = offset < 0 || offset > count ? offset : count;
        // The language is reported only where a locale was set on the edit itself, not one it
        // inherits.
        if (!Edit()->testAttribute(Qt::WA_SetLocale)) return {};
        return QStringLiteral("language:%1;").arg(Edit()->locale().bcp47Name());
    }
    // A line edit holds one line: a line is the whole text.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        // Hidden text yields an empty string with both ends at -1.
        if (Hidden(start, end)) return {};
        // Whole turns a line boundary into no boundary, so the base implementation returns the
        // whole text as the line.
        return QAccessibleTextInterface::textBeforeOffset(offset, Whole(type), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (Hidden(start, end)) return {};
        return QAccessibleTextInterface::textAfterOffset(offset, Whole(type), start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (Hidden(start, end)) return {};
        return QAccessibleTextInterface::textAtOffset(offset, Whole(type), start, end);
    }

    // Where the edit draws the character at offset, on the screen.
    QRect characterRect(int offset) const override {
        const QString shown = Edit()->text();
        // An offset out of range, a hidden echo mode or a text whose start cannot be placed gives
        // an empty rectangle.
        if (offset < 0 || offset >= shown.size() || Edit()->echoMode() != QLineEdit::Normal) return {};
        const std::optional<int> origin = TextOrigin();
        if (!origin) return {};
        const QFontMetrics metrics(Edit()->font());
        // The left edge is the origin plus the advance of the text before offset, and the width is
        // the advance through offset minus that: origin 4, advances 20 and 27 give a glyph from x
        // 24 to x 31.
        const int left = *origin + metrics.horizontalAdvance(shown.left(offset));
        const int width = metrics.horizontalAdvance(shown.left(offset + 1)) - metrics.horizontalAdvance(shown.left(offset));
        // The glyph is centred vertically at the font's height, then mapped to screen coordinates.
        const QRect glyph(left, (Edit()->height() - metrics.height()) / 2, width, metrics.height());
        return {Edit()->mapToGlobal(glyph.topLeft()), glyph.size()};
    }
    // The character drawn under point; -1 where there is none.
    int offsetAtPoint(const QPoint& point) const override {
        // Scans every offset through characterRect, so hidden text or an unplaced origin always
        // gives -1.
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point)) return offset;
        return -1;
    }

    // Editable text.
    void deleteText(int startOffset, int endOffset) override {
        // Each editing call rebuilds the text with QString's remove, insert or replace, taking the
        // end offset as a length, and sets the result whole.
        Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { Edit()->setText(Edit()->text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The widget is the QLineEdit passed to the constructor, which is what makes the static cast
    // hold.
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    // A password's characters are not read out, only how many there are.
    QString Shown(const QString& text) const {
        // NoEcho reads as nothing; the other hidden modes read as one star per character, so a
        // six-character password reads as six stars.
        switch (Edit()->echoMode()) {
            case QLineEdit::Normal: return text;
            case QLineEdit::NoEcho: return {};
            default: return QString(text.size(), QLatin1Char('*'));
        }
    }
    // True for every echo mode but Normal, and then both ends are set to -1.
    bool Hidden(int* start, int* end) const {
        if (Edit()->echoMode() == QLineEdit::Normal) return false;
        *start = *end = -1;
        return true;
    }

    static QAccessible::TextBoundaryType Whole(QAccessible::TextBoundaryType type) {
        // Only LineBoundary changes, to NoBoundary; character, word and sentence boundaries pass
        // through.
        return type == QAccessible::LineBoundary ? QAccessible::NoBoundary : type;
    }

    // Where, in the edit, its text starts, scrolled as it is: the edit puts
    // the caret between two characters at the nearer of the two, so the
    // caret moves past a character at its middle, and the first character
    // that shows gives the rest their place.
    std::optional<int> TextOrigin() const {
        const QString shown = Edit()->text();
        const QFontMetrics metrics(Edit()->font());
        // Takes the first character whose middle shows and subtracts where that middle lies in
        // unscrolled text, the mean of the advances before and through it, rounded up: middle at x
        // 50 with advances 30 and 40 gives 35, so the text starts at x 15, or below 0 when
        // scrolled left.
        for (int offset = 0; offset < shown.size(); ++offset)
            if (const std::optional<int> middle = MiddleOf(offset))
                return *middle - (metrics.horizontalAdvance(shown.left(offset)) +
                                  metrics.horizontalAdvance(shown.left(offset + 1)) + 1) / 2;
        // Empty text, or text none of whose middles lies inside the edit, has no origin.
        return std::nullopt;
    }

    // The first x, in the edit, at which the caret goes past the character
    // at offset; nullopt where that lies outside the edit.
    std::optional<int> MiddleOf(int offset) const {
        const int y = Edit()->height() / 2;
        // Probes along the edit's vertical middle; if the caret already passes offset at x 0, the
        // character is scrolled off to the left.
        if (Edit()->cursorPositionAt(QPoint(0, y)) > offset) return std::nullopt;
        int low = 0, high = Edit()->width();
        // Binary search for the smallest x in 0 to width whose caret position exceeds offset,
        // which relies on caret positions never falling as x grows.
        while (low < high) {
            const int x = (low + high) / 2;
            if (Edit()->cursorPositionAt(QPoint(x, y)) > offset) high = x;
            else low = x + 1;
        }
        // low reaching the width means no x inside the edit passes the character, so its middle
        // lies at or past the right edge.
        if (low >= Edit()->width()) return std::nullopt;
        return low;
    }
};

// A spin box: its number as a value, and its text read through the face of
// its line edit above, which Qt would read through a line edit face of its
// own, one character short.
class SpinBoxAccessible : public QAccessibleWidget,
                          public QAccessibleValueInterface,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit SpinBoxAccessible(QSpinBox* box)
        : QAccessibleWidget(box, QAccessible::SpinBox), edit_(std::make_unique<EditAccessible>(box->findChild<QLineEdit*>())) {
        // valueChanged(int) is recorded as the signal that controls the box.
        addControllingSignal(QStringLiteral("valueChanged(int)"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        // The value read as text is the box's text, prefix and suffix included, while currentValue
        // answers the bare number.
        return kind == QAccessible::Value ? Box()->text() : QAccessibleWidget::text(kind);
    }

    // Value.
    QVariant currentValue() const override { return Box()->value(); }
    // toInt gives 0 for a variant holding no number, and setValue keeps the value within the box's
    // range.
    void setCurrentValue(const QVariant& value) override { Box()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Box()->maximum(); }
    QVariant minimumValue() const override { return Box()->minimum(); }
    QVariant minimumStepSize() const override { return Box()->singleStep(); }

    // Text, as the line edit's face answers it.
    QString text(int startOffset, int endOffset) const override { return edit_->text(startOffset, endOffset); }
    // Every text and editable-text call goes to edit_, so offsets count in the inner line edit's
    // text.
    int characterCount() const override { return edit_->characterCount(); }
    int cursorPosition() const override { return edit_->cursorPosition(); }
    void setCursorPosition(int position) override { edit_->setCursorPosition(position); }
    int selectionCount() const override { return edit_->selectionCount(); }
    void selection(int index, int* startOffset, int* endOffset) const override { edit_->selection(index, startOffset, endOffset); }
    void addSelection(int startOffset, int endOffset) override { edit_->addSelection(startOffset, endOffset); }
    void removeSelection(int index) override { edit_->removeSelection(index); }
    void setSelection(int index, int startOffset, int endOffset) override { edit_->setSelection(index, startOffset, endOffset); }
    void scrollToSubstring(int startIndex, int endIndex) override { edit_->scrollToSubstring(startIndex, endIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        return edit_->attributes(offset, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return edit_->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return edit_->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return edit_->textAtOffset(offset, type, start, end);
    }
    QRect characterRect(int offset) const override { return edit_->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return edit_->offsetAtPoint(point); }

    // Editable text.
    void deleteText(int startOffset, int endOffset) override { edit_->deleteText(startOffset, endOffset); }
    void insertText(int offset, const QString& text) override { edit_->insertText(offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        edit_->replaceText(startOffset, endOffset, text);
    }

private:
    QSpinBox* Box() const { return static_cast<QSpinBox*>(widget()); }

    // Not registered with Qt: only what the text functions answer.
    std::unique_ptr<EditAccessible> edit_;
};

// Builds an interface only when the class name and the cast agree; anything else gets nullptr,
// which leaves it to other factories or Qt's own.
QAccessibleInterface* LineEditInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit"))
        if (auto* edit = qobject_cast<QLineEdit*>(object)) return new EditAccessible(edit);
    if (className == QLatin1String("QSpinBox"))
        if (auto* box = qobject_cast<QSpinBox*>(object); box && box->findChild<QLineEdit*>()) return new SpinBoxAccessible(box);
    return nullptr;
}

}  // namespace

void InstallLineEditAccessible() {
    // The static initializer runs once, so repeated calls install the factory a single time; the
    // comma expression just yields true for the flag.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(LineEditInterface), true);
}
