#include "ui/TButton.h"

#include <QKeyEvent>
#include <QPushButton>

#include "ui/EnterPressesButton.h"
#include "ui/Text8.h"

namespace {

// A push button that Enter presses as Space does (PressAsSpace). Qt's own
// button takes Enter only as a default button, which ours never are.
class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* parent) : QPushButton(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!PressAsSpace(*this, *event)) QPushButton::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (!PressAsSpace(*this, *event)) QPushButton::keyReleaseEvent(event);
    }
};

}  // namespace

TButton::TButton(QWidget* parent) : TControl(new PushButton(parent)), button_(static_cast<QPushButton*>(Widget())) {
    button_->setAutoDefault(false);
    button_->setDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_, [this](bool) { Fire(OnClick); });
}

void TButton::SetCaption(std::string_view caption) { button_->setText(ui::FromText8(caption)); }
