#pragma once
#include <optional>
#include <string>

#include "save/SaveDocument.h"

// Slots as the command line names them, counted from 1 as the game shows
// them: "party.2", "boxes.3.7", "daycare"; and the places a member moves to:
// "party", "boxes.4".
namespace cli {

// The slot text names, if it names one.
std::optional<save::MemberSlot> SlotIn(const std::string& text, bool daycareToo);

// BadInput, naming key, unless text names a slot.
save::MemberSlot SlotNamed(const std::string& text, const std::string& key, bool daycareToo);

// "party" or "boxes.N", as the first slot there (the move puts it after the last).
save::MemberSlot PlaceNamed(const std::string& text, const std::string& key);

}  // namespace cli
