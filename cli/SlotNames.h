#pragma once
#include <optional>
#include <string>

#include "save/SaveDocument.h"

// Slots as the command line names them, counted from 1 as the game shows
// them: "party.2", "boxes.3.7", "daycare"; and the places a member moves to:
// "party", "boxes.4", "daycare".
namespace cli {

// The slot text names, if it names one.
std::optional<save::MemberSlot> SlotIn(const std::string& text, bool daycareToo);

// BadInput, naming key, unless text names a slot.
save::MemberSlot SlotNamed(const std::string& text, const std::string& key, bool daycareToo);

// The box (0..11) "boxes.N" names, if it names one.
std::optional<uint8_t> BoxIn(const std::string& text);

// "party", "boxes.N" or "daycare", as the first slot there; BadInput naming
// key for anything else.
save::MemberSlot PlaceNamed(const std::string& text, const std::string& key);

}  // namespace cli
