#pragma once
#include <QAccessible>
#include <QLabel>
#include <QTimer>
#include <functional>

// A line of text that a screen reader hears wherever the focus is, as the
// windows' message lines are heard.
//
// A screen reader speaks a label's new text only while the label has the
// focus, which a line of text never gets, and ignores a name change of a
// window that is not the active one. So screen readers meet this label as
// a notification, and each text put on it shows the notification anew;
// that is what a screen reader announces wherever the focus is. The same
// text put twice is announced twice, since each answers an action of its
// own; a text once announced is not announced again when the window is
// activated again, and the label emptied is not announced.
//
// A text is announced once a screen reader can hear it: when the window is
// active, with assistive technology listening, and what the action changed
// on the window, and the window's activation after a dialog, have had time
// to reach the screen reader. A screen reader that meets a flood of events
// drops the notifications among them, and one that comes after the flood,
// and after the activation that makes it prune, is heard. A text put while
// the window is being built is announced when the window is first active.
class NotificationLabel : public QLabel, public QAccessible::ActivationObserver {
public:
    explicit NotificationLabel(QWidget* parent = nullptr);
    ~NotificationLabel() override;

    // A text was put on the label (true), to be announced as above, or the
    // label was emptied (false), which withdraws a text not yet announced.
    void MessagePut(bool message);
    // Whether the window is still in the midst of an action (its changes
    // held back, a file being read off its thread): the announcement waits
    // until it ends.
    void SetStillChanging(std::function<bool()> stillChanging) { stillChanging_ = std::move(stillChanging); }
    // Whether a text is waiting to be announced.
    bool Waiting() const { return held_; }

    // What a screen reader hears as the label's name: the text, or a
    // sentence said in its place while the label shows something else
    // (nothing, after an action that succeeded).
    QString Spoken() const { return spoken_.isEmpty() ? text() : spoken_; }
    // Puts spoken in place, then the shown text by applyText, and tells a
    // screen reader the new name once: a new text tells it by itself, with
    // spoken already in place.
    void Say(const QString& spoken, const std::function<void()>& applyText);

protected:
    bool event(QEvent* event) override;
    void accessibilityActiveChanged(bool active) override;

private:
    void AnnounceHeld();

    bool held_ = false;
    QString spoken_;
    QTimer settle_;
    std::function<bool()> stillChanging_;
};
