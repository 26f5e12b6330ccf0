/*
 * Puts either a shown caption or a sentence heard only, through a NotificationLabel. Put either
 * holds the caption through TLabel and keeps what to say in held_, or hands both to the label's
 * Say at once. ApplyHeld replays a held Said the same way once the handler ends, so the caption
 * and its announcement reach the label together.
 */
#include "ui/TMessageLine.h"

#include <utility>

#include "ui/BusyWork.h"
#include "ui/HeldChanges.h"
#include "ui/NotificationLabel.h"
#include "ui/Text8.h"

namespace {

// The label of a message line, announced as every notification label is,
// after the changes a handler holds and the file work under way.
NotificationLabel* MessageLineLabel(QWidget* parent) {
    auto* label = new NotificationLabel(parent);
    // The label treats its content as still changing while a handler holds changes or file work is
    // under way.
    label->SetStillChanging([] { return HeldChanges::Holding() || BusyWorkUnderWay(); });
    return label;
}

}  // namespace

TMessageLine::TMessageLine(QWidget* parent) : TLabel(MessageLineLabel(parent)) {}

void TMessageLine::SetCaption(std::string_view caption) { Put(caption, {}); }

void TMessageLine::Announce(std::string_view sentence) { Put({}, sentence); }

void TMessageLine::Put(std::string_view caption, std::string_view spoken) {
    // For example SetCaption("") gives {false, ""}, and Announce("Saved") gives {true, "Saved"}.
    const Said said{!caption.empty() || !spoken.empty(), ui::FromText8(spoken)};
    if (HeldChanges::Holding()) {
        // An Announce passes an empty caption, so the line empties while its sentence waits in
        // held_.
        TLabel::SetCaption(caption);
        held_ = said;
        return;
    }
    auto* label = static_cast<NotificationLabel*>(Widget());
    // Say takes the caption change as a callback and runs it itself.
    label->Say(said.spoken, [&] { TLabel::SetCaption(caption); });
    label->MessagePut(said.announced);
}

void TMessageLine::ApplyHeld() {
    // With nothing put by Put, only a plain held caption or enabled state is left to apply.
    if (!held_) return TLabel::ApplyHeld();
    const Said said = *std::exchange(held_, std::nullopt);
    auto* label = static_cast<NotificationLabel*>(Widget());
    label->Say(said.spoken, [&] { TLabel::ApplyHeld(); });
    label->MessagePut(said.announced);
}
