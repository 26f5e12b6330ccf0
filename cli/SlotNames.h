#pragma once
#include <optional>
#include <string>

#include "save/PlaceKeys.h"
#include "save/SaveLayout.h"

// Slots and places as the command line names them: the model's place keys
// (save/PlaceKeys.h), "party.2", "boxes.3.7", "daycare", and the places a
// member moves to, "party", "boxes.4", "daycare", bounded by the layout of
// the save at hand.
namespace cli {

// The slot text names, if it names one.
std::optional<save::MemberSlot> SlotIn(const std::string& text, const save::SaveLayout& layout);

// BadInput, naming key, unless text names a slot.
save::MemberSlot SlotNamed(const std::string& text, const std::string& key, const save::SaveLayout& layout);

// The box (0-based) "boxes.N" names, if it names one.
std::optional<uint8_t> BoxIn(const std::string& text, const save::SaveLayout& layout);

// "party", "boxes.N" or "daycare", as the first slot there; BadInput naming
// key for anything else.
save::MemberSlot PlaceNamed(const std::string& text, const std::string& key, const save::SaveLayout& layout);

// What may name a slot, and a whole box, in words: "party.1 to party.6,
// boxes.1.1 to boxes.12.20 or daycare", "boxes.1 to boxes.12".
std::string SlotsAllowed(const save::PlaceKeyBounds& allowed);
std::string BoxesAllowed(const save::PlaceKeyBounds& allowed);

}  // namespace cli
