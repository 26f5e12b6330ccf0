/*
 * Turns command-line text into slots and places of the save by calling save::ReadPlaceKey, bounded
 * by the layout of the save at hand. Each reader parses the text once and looks at the variant it
 * gets back. A PlaceKey with wholeList false names one slot; with wholeList true it names a whole
 * list, the party or one box. The optional forms return nothing when the text does not fit. The
 * throwing forms raise BadInput, whose allowed text comes from the refusal's own bounds or from
 * the layout.
 */
#include "cli/SlotNames.h"

#include <variant>

#include "cli/BadInput.h"

namespace cli {

namespace {

// What a refusal of text says is allowed: the model's bounds when it named
// no place, the layout's when it named one of another kind.
save::PlaceKeyBounds AllowedAfter(const save::PlaceKeyReading& read, const save::SaveLayout& layout) {
    // A refusal carries the bounds the model checked against, so those are quoted; a PlaceKey of
    // the wrong kind falls through to the layout's bounds.
    if (const auto* refused = std::get_if<save::PlaceKeyRefusal>(&read)) return refused->allowed;
    return save::PlaceKeyBoundsOf(layout);
}

}  // namespace

std::string SlotsAllowed(const save::PlaceKeyBounds& b) {
    using save::MemberSlot;
    // Last indices are 0-based: with 12 boxes of 20 slots each this names Box(11, 19).
    const uint8_t lastBox = uint8_t(b.boxes - 1), lastBoxSlot = uint8_t(b.boxSlots - 1);
    return save::NameOf(MemberSlot::Party(0)) + " to " + save::NameOf(MemberSlot::Party(uint8_t(b.partySlots - 1))) + ", " +
           save::NameOf(MemberSlot::Box(0, 0)) + " to " + save::NameOf(MemberSlot::Box(lastBox, lastBoxSlot)) + " or " +
           save::NameOf(MemberSlot::Daycare());
}

std::string BoxesAllowed(const save::PlaceKeyBounds& b) {
    // Slot 0 of the first and the last box, given to ListNameOf, names each box as a whole.
    return save::ListNameOf(save::MemberSlot::Box(0, 0)) + " to " + save::ListNameOf(save::MemberSlot::Box(uint8_t(b.boxes - 1), 0));
}

std::optional<save::MemberSlot> SlotIn(const std::string& text, const save::SaveLayout& layout) {
    const save::PlaceKeyReading read = save::ReadPlaceKey(text, layout);
    // A whole list such as "party" or "boxes.4" is a PlaceKey too, but it names no single slot, so
    // it gives nullopt.
    if (const auto* key = std::get_if<save::PlaceKey>(&read); key && !key->wholeList) return key->slot;
    return std::nullopt;
}

save::MemberSlot SlotNamed(const std::string& text, const std::string& key, const save::SaveLayout& layout) {
    const save::PlaceKeyReading read = save::ReadPlaceKey(text, layout);
    if (const auto* named = std::get_if<save::PlaceKey>(&read); named && !named->wholeList) return named->slot;
    throw BadInput{key, text, SlotsAllowed(AllowedAfter(read, layout))};
}

std::optional<uint8_t> BoxIn(const std::string& text, const save::SaveLayout& layout) {
    const save::PlaceKeyReading read = save::ReadPlaceKey(text, layout);
    // A whole party is also a wholeList key, so the place must be checked as well: "party" gives
    // nullopt here.
    if (const auto* key = std::get_if<save::PlaceKey>(&read);
        key && key->wholeList && key->slot.place == save::MemberPlace::Box)
        return key->slot.box;
    return std::nullopt;
}

save::MemberSlot PlaceNamed(const std::string& text, const std::string& key, const save::SaveLayout& layout) {
    const save::PlaceKeyReading read = save::ReadPlaceKey(text, layout);
    // The daycare has one slot, so its single-slot key stands for the place. "party.2" names one
    // party slot and is refused.
    if (const auto* named = std::get_if<save::PlaceKey>(&read);
        named && (named->wholeList || named->slot.place == save::MemberPlace::Daycare))
        return named->slot;
    throw BadInput{key, text, save::ListNameOf(save::MemberSlot::Party(0)) + ", " + BoxesAllowed(AllowedAfter(read, layout)) +
                                  " or " + save::NameOf(save::MemberSlot::Daycare())};
}

}  // namespace cli
