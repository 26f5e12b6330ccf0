#pragma once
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
class TMessageLine : public TLabel {
public:
    explicit TMessageLine(QWidget* parent);
    void SetCaption(std::string_view caption) override;
    void ApplyHeld() override;

private:
    std::optional<bool> heldMessage_;  // a message put while changes are held; false: the line emptied
};
