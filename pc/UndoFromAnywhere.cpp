#include "pc/UndoFromAnywhere.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>

namespace pc {

namespace {

bool IsUndoOrRedo(const QKeyEvent& key) {
    const QKeyCombination combination = key.keyCombination();
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           combination == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
           combination == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

// The text a spin box shows for its value, as QSpinBox writes it.
QString TextOfValue(const QSpinBox& box) {
    QString text = box.locale().toString(box.value());
    if (!box.isGroupSeparatorShown()) text.remove(box.locale().groupSeparator());
    return text;
}

class UndoKeys : public QObject {
public:
    explicit UndoKeys(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* field = qobject_cast<QWidget*>(watched);
        if (!field || field->window() != window_ || !IsUndoOrRedo(*static_cast<QKeyEvent*>(event))) return false;
        if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QAbstractSpinBox*>(field) && !qobject_cast<QComboBox*>(field))
            return false;
        // Not offered to the field: the window's shortcut takes the key.
        return !HoldsUncommittedTyping(field);
    }

private:
    QWidget* window_;
};

}  // namespace

bool HoldsUncommittedTyping(const QWidget* field) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->isModified();
    if (const auto* box = qobject_cast<const QSpinBox*>(field)) return box->cleanText() != TextOfValue(*box);
    if (const auto* chooser = qobject_cast<const QComboBox*>(field))
        return chooser->isEditable() && chooser->currentText() != chooser->itemText(chooser->currentIndex());
    return false;
}

void LetUndoReachTheSave(QWidget* window) { qApp->installEventFilter(new UndoKeys(window)); }

}  // namespace pc
