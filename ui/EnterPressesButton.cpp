#include "ui/EnterPressesButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

// Enter of either key, alone: the one on the keypad carries the keypad's modifier.
bool IsEnter(const QKeyEvent& event) {
    return (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) &&
           (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Every button that Enter would otherwise not press: a push button that is
// no dialog's default (Qt presses those itself), a tool button.
class EnterOnButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto* push = qobject_cast<QPushButton*>(watched);
        auto* tool = qobject_cast<QToolButton*>(watched);
        if (!(tool || (push && !push->autoDefault() && !push->isDefault()))) return false;
        return PressAsSpace(*static_cast<QAbstractButton*>(watched), *static_cast<QKeyEvent*>(event));
    }
};

}  // namespace

bool PressAsSpace(QAbstractButton& button, QKeyEvent& event) {
    if (!IsEnter(event)) return false;
    QKeyEvent space(event.type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), event.isAutoRepeat());
    QCoreApplication::sendEvent(&button, &space);
    event.setAccepted(space.isAccepted());
    return true;
}

void LetEnterPressButtons(QObject* owner) { qApp->installEventFilter(new EnterOnButtons(owner)); }
