#include "ui/TMessageLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>

namespace {

// The QLabel of a message line, a type of its own so that Qt's accessibility
// gives it the face below and leaves every other label Qt's. It announces
// each message put on it as soon as a screen reader can hear it: at once
// while its window is active and Qt's bridge to assistive technology is up,
// or else when both first hold. The banner is put on the line while the
// window is being built, before either does, and Qt's own announcement when
// the window shows goes out before its bridge is up, so it is heard only
// this way.
class MessageLineLabel : public QLabel, public QAccessible::ActivationObserver {
public:
    explicit MessageLineLabel(QWidget* parent);
    ~MessageLineLabel() override { QAccessible::removeActivationObserver(this); }

    void MessagePut() {
        held_ = !text().isEmpty();
        AnnounceHeld();
    }

protected:
    bool event(QEvent* event) override {
        // After the activation has put the focus in the window, so that the
        // window and its focused control are heard first.
        if (event->type() == QEvent::WindowActivate)
            QMetaObject::invokeMethod(this, [this] { AnnounceHeld(); }, Qt::QueuedConnection);
        return QLabel::event(event);
    }
    void accessibilityActiveChanged(bool active) override {
        if (active) AnnounceHeld();
    }

private:
    void AnnounceHeld() {
        if (!held_ || !isVisible() || !isActiveWindow() || !QAccessible::isActive()) return;
        held_ = false;
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    bool held_ = false;
};

class MessageLineAccessible : public QAccessibleWidget {
public:
    explicit MessageLineAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MessageLineInterface(const QString&, QObject* object) {
    if (auto* line = dynamic_cast<MessageLineLabel*>(object)) return new MessageLineAccessible(line);
    return nullptr;
}

MessageLineLabel::MessageLineLabel(QWidget* parent) : QLabel(parent) {
    // Qt asks the factories only for an object it has no interface for yet,
    // so the factory is in place before the first message line can be asked about.
    [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(MessageLineInterface), true);
    QAccessible::installActivationObserver(this);
}

}  // namespace

TMessageLine::TMessageLine(QWidget* parent) : TLabel(new MessageLineLabel(parent)) {}

void TMessageLine::SetCaption(std::string_view caption) {
    TLabel::SetCaption(caption);
    static_cast<MessageLineLabel*>(Widget())->MessagePut();
}
