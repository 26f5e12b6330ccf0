#include "ui/TButton.h"

#include <QKeyEvent>
#include <QPushButton>

#include "ui/Text8.h"

namespace {

// A push button that Enter presses as Space does: down while the key is
// held, pressed when it is let go, so a key held down presses it once and
// nothing of it reaches a dialog the press opens. Qt's own button takes
// Enter only as a default button, which ours never are.
class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* parent) : QPushButton(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!IsEnter(*event)) return QPushButton::keyPressEvent(event);
        QKeyEvent space = AsSpace(*event);
        QPushButton::keyPressEvent(&space);
        event->setAccepted(space.isAccepted());
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (!IsEnter(*event)) return QPushButton::keyReleaseEvent(event);
        QKeyEvent space = AsSpace(*event);
        QPushButton::keyReleaseEvent(&space);
        event->setAccepted(space.isAccepted());
    }

private:
    // Enter of either key, alone: the one on the keypad carries the keypad's modifier.
    static bool IsEnter(const QKeyEvent& event) {
        return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
               (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }
    static QKeyEvent AsSpace(const QKeyEvent& event) {
        return QKeyEvent(event.type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), event.isAutoRepeat());
    }
};

}  // namespace

TButton::TButton(QWidget* parent) : TControl(new PushButton(parent)), button_(static_cast<QPushButton*>(Widget())) {
    button_->setAutoDefault(false);
    button_->setDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_, [this](bool) { Fire(OnClick); });
}

void TButton::SetCaption(std::string_view caption) { button_->setText(ui::FromText8(caption)); }
