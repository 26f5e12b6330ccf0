#include "ui/NotificationLabel.h"

#include <QAccessibleWidget>
#include <QEvent>

namespace {

// How long what an action or an activation sent a screen reader is given
// before the text is: Orca takes some 10 to 20 ms an event, and an action
// sends it no more than a few dozen.
constexpr int kSettleMilliseconds = 600;

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(NotificationLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<NotificationLabel*>(widget())->Spoken();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* NotificationInterface(const QString&, QObject* object) {
    if (auto* label = dynamic_cast<NotificationLabel*>(object)) return new NotificationAccessible(label);
    return nullptr;
}

}  // namespace

NotificationLabel::NotificationLabel(QWidget* parent) : QLabel(parent) {
    // Qt asks the factories only for an object it has no interface for yet,
    // so the factory is in place before the first label can be asked about.
    [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(NotificationInterface), true);
    QAccessible::installActivationObserver(this);
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    QObject::connect(&settle_, &QTimer::timeout, this, [this] { AnnounceHeld(); });
}

NotificationLabel::~NotificationLabel() { QAccessible::removeActivationObserver(this); }

void NotificationLabel::MessagePut(bool message) {
    held_ = message;
    if (held_) settle_.start();
}

void NotificationLabel::Say(const QString& spoken, const std::function<void()>& applyText) {
    const bool renamed = spoken != spoken_;
    const QString shown = text();
    spoken_ = spoken;
    applyText();
    if (!renamed || text() != shown) return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

bool NotificationLabel::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && held_) settle_.start();
    return QLabel::event(event);
}

void NotificationLabel::accessibilityActiveChanged(bool active) {
    if (active && held_) settle_.start();
}

void NotificationLabel::AnnounceHeld() {
    if (!held_ || !isVisible() || !isActiveWindow() || !QAccessible::isActive()) return;
    // An action under way still changes the window: after it.
    if (stillChanging_ && stillChanging_()) {
        settle_.start();
        return;
    }
    held_ = false;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
