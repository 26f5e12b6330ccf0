#pragma once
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
// action of its own; the line emptied is not announced. A message put on
// the line before a screen reader can hear it, as the banner at start is,
// is announced once the window is active with assistive technology
// listening.
class TMessageLine : public TLabel {
public:
    explicit TMessageLine(QWidget* parent);
    void SetCaption(std::string_view caption) override;
};
