#include "ui/ChooserWidget.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeySequence>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

class ChooserAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChooserAccessible(ChooserWidget* chooser) : QAccessibleWidget(chooser, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
            // A chooser that a label names is named as Qt names it on Linux:
            // by the item it shows, or by its label while it shows none.
            [[fallthrough]];
        case QAccessible::Value:
            if (QString shown = Chooser()->currentText(); !shown.isEmpty()) return shown;
            break;
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            break;
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = isValid() && Chooser()->view()->isVisible();
        return state;
    }

    // The popup list is the one child; a chooser is never editable, so it
    // has no line edit beside it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Chooser()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == Chooser()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& action) const override {
        return actionNames().contains(action) ? QComboBox::tr("Open the combo box selection popup") : QString();
    }
    void doAction(const QString& action) override {
        if (!actionNames().contains(action)) return;
        if (Chooser()->view()->isVisible())
            Chooser()->hidePopup();
        else
            Chooser()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The item shown, as read-only text: the user picks an item, never types,
    // so there is no caret to move. While the chooser has the focus its item
    // is selected, as the original platform highlights it; the user makes no
    // other selection.
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) return {};
        return Chooser()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Chooser()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return Chooser()->hasFocus() && characterCount() > 0 ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = index == 0 && selectionCount() == 1 ? characterCount() : 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    // The item has no attributes: one run, the whole item, so a screen reader
    // that puts the text together from runs has every character of it.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        *startOffset = offset < 0 || offset > count ? offset : 0;
        *endOffset = offset < 0 || offset > count ? offset : count;
        return {};
    }

    QRect characterRect(int offset) const override {
        const QString shown = Chooser()->currentText();
        if (offset < 0 || offset >= shown.size()) return {};
        const QFontMetrics metrics = Chooser()->fontMetrics();
        const QRect area = Chooser()->ShownItemArea();
        const QRect glyph(LeftOf(offset), area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
        return {Chooser()->mapToGlobal(glyph.topLeft()), glyph.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Chooser()->mapFromGlobal(point);
        if (!Chooser()->ShownItemArea().contains(local)) return -1;
        const int count = characterCount();
        for (int offset = 0; offset < count; ++offset)
            if (local.x() < LeftOf(offset + 1)) return offset;
        return -1;
    }

private:
    ChooserWidget* Chooser() const { return static_cast<ChooserWidget*>(widget()); }

    // Where the character at offset starts, in the widget's coordinates.
    int LeftOf(int offset) const {
        return Chooser()->ShownItemArea().left() +
               Chooser()->fontMetrics().horizontalAdvance(Chooser()->currentText().left(offset));
    }
};

QAccessibleInterface* ChooserInterface(const QString&, QObject* object) {
    if (auto* chooser = dynamic_cast<ChooserWidget*>(object)) return new ChooserAccessible(chooser);
    return nullptr;
}

}  // namespace

ChooserWidget::ChooserWidget(QWidget* parent) : QComboBox(parent) {
    // Qt asks the factories only for an object it has no interface for yet,
    // so the factory is in place before the first chooser can be asked about.
    [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(ChooserInterface), true);
}

void ChooserWidget::keyPressEvent(QKeyEvent* event) {
    const int before = currentIndex();
    const QString shownBefore = currentText();
    QComboBox::keyPressEvent(event);
    // A key that leaves the item shown as it was (the list's end, a party
    // of two of one species) tells nothing: a screen reader would hear the
    // selected item go and call it a deleted selection.
    if (currentIndex() == before || currentText() == shownBefore) return;
    // The new item first, then the old one after it goes: a screen reader
    // speaks the inserted text that is selected, and would call the old
    // item, removed first while it still held it as selected, a deleted
    // selection.
    const QString shown = currentText();
    QAccessibleTextInsertEvent inserted(this, 0, shown);
    QAccessible::updateAccessibility(&inserted);
    if (shownBefore.isEmpty()) return;
    QAccessibleTextRemoveEvent removed(this, int(shown.size()), shownBefore);
    QAccessible::updateAccessibility(&removed);
}

QRect ChooserWidget::ShownItemArea() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}
