#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "save/MemberSlot.h"
#include "save/SaveLayout.h"

// The keys that name where a member is, in the export, the findings, the
// refusals and every front end's input, counted from 1 as the game shows
// them:
//   a slot   "party.N"  "boxes.B.S"  "daycare"
//   a list   "party"    "boxes.B"    (the Day Care is its own one slot)
// N runs to the party's 6, B and S to the layout's boxes and their capacity.
namespace save {

// What a place key may name in a layout: what a refusal says is allowed.
struct PlaceKeyBounds {
    uint8_t partySlots, boxes, boxSlots;
    bool operator==(const PlaceKeyBounds&) const = default;
};
PlaceKeyBounds PlaceKeyBoundsOf(const SaveLayout& layout);

// What a key names: a slot, or a whole list, given as its first slot.
struct PlaceKey {
    MemberSlot slot;
    bool wholeList = false;  // "party" or "boxes.B"
    bool operator==(const PlaceKey&) const = default;
};

// A text that names no place of the layout, and what would.
struct PlaceKeyRefusal {
    std::string text;
    PlaceKeyBounds allowed;
    bool operator==(const PlaceKeyRefusal&) const = default;
};

// The place text names, whole, in layout; or the refusal.
using PlaceKeyReading = std::variant<PlaceKey, PlaceKeyRefusal>;
PlaceKeyReading ReadPlaceKey(std::string_view text, const SaveLayout& layout);

// A key that starts with a slot ("boxes.3.7.level", "party.2",
// "daycare.dvs.attack"): the slot, and the key of the field within it after
// the dot ("level", "", "dvs.attack"); none when it starts with no slot of
// layout.
struct SlotAndField {
    MemberSlot slot;
    std::string field;
    bool operator==(const SlotAndField&) const = default;
};
std::optional<SlotAndField> SlotAtStartOf(std::string_view key, const SaveLayout& layout);

// "party.2", "boxes.3.7", "daycare".
std::string NameOf(const MemberSlot& slot);
// The list slot lies in: "party", "boxes.3", "daycare".
std::string ListNameOf(const MemberSlot& slot);

}  // namespace save
