#pragma once
#include <QString>
#include <optional>
#include <string_view>

#include "ui/TLabel.h"

// The line where the program answers the user's last action: what went
// wrong, in one sentence, or nothing once an action succeeds.
//
// Screen readers hear it as a notification (NotificationLabel), each
// message once the handler that put it has ended and what it changed has
// reached them.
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
