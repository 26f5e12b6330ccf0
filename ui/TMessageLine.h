#pragma once
#include <optional>
#include <string_view>

#include "ui/TLabel.h"

// The line where the program answers the user's last action: what went
// wrong, in one sentence, or nothing once an action succeeds. Screen
// readers hear it as a notification (NotificationLabel), each message once
// the handler that put it has ended and what it changed has reached them.
class TMessageLine : public TLabel {
public:
    explicit TMessageLine(QWidget* parent);
    void SetCaption(std::string_view caption) override;
    void ApplyHeld() override;

private:
    std::optional<bool> heldMessage_;  // a message put while changes are held; false: the line emptied
};
