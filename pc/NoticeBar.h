#pragma once
#include <QFrame>
#include <functional>

#include "pc/MessageKind.h"

class QLabel;
class NotificationLabel;
class QToolButton;

namespace pc {

// A line at the top of the window for what the user must know now: a load's
// verdict, a refused edit, a write's outcome, a move done. Each message
// replaces the last, and leaves when what it spoke of is gone (Lasts); its
// look tells its tone. A screen reader hears each new message once, as a
// notification, after what the action changed has reached it
// (NotificationLabel). The line stays on the window while empty, only
// drawn as nothing, so that showing it again tells a screen reader nothing
// before the message itself.
class NoticeBar : public QFrame {
    Q_OBJECT
public:
    explicit NoticeBar(QWidget* parent = nullptr);
    void Say(const QString& text, Tone tone = Tone::Error, Lasts lasts = Lasts::UntilChange);
    void Clear();
    // What messages that last so long spoke of is gone: such a message leaves.
    void Ended(Lasts what);
    // Whether the window is still in the midst of an action (a file read or
    // written off its thread): a message waits to be announced until it ends.
    void SetStillChanging(std::function<bool()> stillChanging);
    // The message shown; empty when none is.
    QString Text() const;
    Tone ShownTone() const { return tone_; }

private:
    QLabel* icon_;
    NotificationLabel* text_;
    QToolButton* close_;
    Tone tone_ = Tone::Error;
    Lasts lasts_ = Lasts::UntilChange;
};

}  // namespace pc
