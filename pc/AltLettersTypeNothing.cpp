#include "pc/AltLettersTypeNothing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace pc {

namespace {

class AltLetterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        // Only the key as it reaches the field with the keyboard: one a
        // field hands on to a part of its own, or any other widget's, is
        // left alone.
        auto* field = qobject_cast<QWidget*>(watched);
        if (!field || !field->hasFocus() ||
            (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QAbstractSpinBox*>(field) && !qobject_cast<QComboBox*>(field)))
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !key->text().isEmpty();
    }
};

}  // namespace

void KeepAltLettersOutOfFields(QObject* owner) { qApp->installEventFilter(new AltLetterFilter(owner)); }

}  // namespace pc
