#pragma once
#include <QString>
#include <optional>
#include <string_view>

#include "ui/TLabel.h"

// The line where the program answers the user's last action: what went
// wrong, in one sentence, or nothing once an action succeeds.
//
// A screen reader speaks a label's new caption only while the label has the
// focus, which a line of text never gets. So screen readers meet this line
// as a notification, and each message put on it shows the notification
// anew; that is what a screen reader announces wherever the focus is. The
// same sentence twice in a row is announced twice, since each answers an
// action of its own; the line emptied is not announced.
//
// A message is announced once a screen reader can hear it: when the window
// is active, with assistive technology listening, and what the action
// changed on the window, and the window's activation after a dialog, have
// had time to reach the screen reader. A screen reader that meets a flood
// of events drops the notifications among them, and one that comes after
// the flood, and after the activation that makes it prune, is heard. The
// banner, put on the line while the window is being built, is announced
// when the window is first active.
//
// An action that succeeded leaves the line empty, and a sighted user sees
// that nothing went wrong; a blind one would hear nothing at all. Such an
// action may announce a sentence of its own: a screen reader hears it as it
// hears a message, by the line's name, while the line shows nothing. The
// next caption, empty or not, takes its place.
class TMessageLine : public TLabel {
public:
    explicit TMessageLine(QWidget* parent);
    void SetCaption(std::string_view caption) override;
    // Empties the line and says sentence to a screen reader alone.
    void Announce(std::string_view sentence);
    void ApplyHeld() override;

private:
    // What the line says: a caption it shows, or a sentence only heard.
    void Put(std::string_view caption, std::string_view spoken);

    struct Said {
        bool announced;  // false: the line emptied, which is not announced
        QString spoken;
    };
    std::optional<Said> held_;  // what was put while changes are held
};
