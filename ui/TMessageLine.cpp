#include "ui/TMessageLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <utility>

#include "ui/BusyWork.h"
#include "ui/HeldChanges.h"
#include "ui/Text8.h"

namespace {

// How long what an action or an activation sent a screen reader is given
// before the message is: Orca takes some 10 to 20 ms an event, and an
// action sends it no more than a few dozen.
constexpr int kSettleMilliseconds = 600;

// The QLabel of a message line, a type of its own so that Qt's accessibility
// gives it the face below and leaves every other label Qt's. It holds each
// message put on it until a screen reader can hear it (see TMessageLine).
class MessageLineLabel : public QLabel, public QAccessible::ActivationObserver {
public:
    explicit MessageLineLabel(QWidget* parent);
    ~MessageLineLabel() override { QAccessible::removeActivationObserver(this); }

    void MessagePut(bool message) {
        held_ = message;
        if (held_) settle_.start();
    }

    // What a screen reader hears in place of the text, when not empty.
    QString Spoken() const { return spoken_.isEmpty() ? text() : spoken_; }
    // Puts spoken in place, then the caption by applyCaption, and tells a
    // screen reader the new name once: a new text tells it by itself, with
    // spoken already in place.
    template <class ApplyCaption>
    void Say(const QString& spoken, ApplyCaption applyCaption) {
        const bool renamed = spoken != spoken_;
        const QString shown = text();
        spoken_ = spoken;
        applyCaption();
        if (!renamed || text() != shown) return;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && held_) settle_.start();
        return QLabel::event(event);
    }
    void accessibilityActiveChanged(bool active) override {
        if (active && held_) settle_.start();
    }

private:
    void AnnounceHeld() {
        if (!held_ || !isVisible() || !isActiveWindow() || !QAccessible::isActive()) return;
        // An action under way still changes the window: after it.
        if (HeldChanges::Holding() || BusyWorkUnderWay()) {
            settle_.start();
            return;
        }
        held_ = false;
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    bool held_ = false;
    QString spoken_;
    QTimer settle_;
};

class MessageLineAccessible : public QAccessibleWidget {
public:
    explicit MessageLineAccessible(MessageLineLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<MessageLineLabel*>(widget())->Spoken();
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
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    QObject::connect(&settle_, &QTimer::timeout, this, [this] { AnnounceHeld(); });
}

}  // namespace

TMessageLine::TMessageLine(QWidget* parent) : TLabel(new MessageLineLabel(parent)) {}

void TMessageLine::SetCaption(std::string_view caption) { Put(caption, {}); }

void TMessageLine::Announce(std::string_view sentence) { Put({}, sentence); }

void TMessageLine::Put(std::string_view caption, std::string_view spoken) {
    const Said said{!caption.empty() || !spoken.empty(), ui::FromText8(spoken)};
    if (HeldChanges::Holding()) {
        TLabel::SetCaption(caption);
        held_ = said;
        return;
    }
    auto* label = static_cast<MessageLineLabel*>(Widget());
    label->Say(said.spoken, [&] { TLabel::SetCaption(caption); });
    label->MessagePut(said.announced);
}

void TMessageLine::ApplyHeld() {
    if (!held_) return TLabel::ApplyHeld();
    const Said said = *std::exchange(held_, std::nullopt);
    auto* label = static_cast<MessageLineLabel*>(Widget());
    label->Say(said.spoken, [&] { TLabel::ApplyHeld(); });
    label->MessagePut(said.announced);
}
