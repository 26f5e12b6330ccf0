/*
 * Parses and prints the dotted keys that name member places. Split cuts a key into up to three
 * parts, PlaceIn matches those parts against the layout's bounds, and ReadPlaceKey and
 * SlotAtStartOf build on it. ReadPlaceKey demands that the key be used whole. SlotAtStartOf keeps
 * whatever follows the slot as a field key. NameOf and ListNameOf print keys back in the same
 * grammar, counted from 1.
 */
#include "save/PlaceKeys.h"

#include <charconv>

#include "save/DocumentKeys.h"

namespace save {

namespace {

// These are the first parts of every key; NameOf and ListNameOf print with them, so printed keys
// always read back.
constexpr std::string_view kParty = KeyOf(DocumentKey::Party), kBoxes = KeyOf(DocumentKey::Boxes),
                           kDaycare = KeyOf(DocumentKey::Daycare);

// A number from 1 to most, the whole of text, counted from 0.
std::optional<uint8_t> NumberIn(std::string_view text, unsigned most) {
    // from_chars takes no sign or spaces, so text like "+3" or " 3" fails. Leading zeros are
    // accepted: "07" reads as 7. An empty part fails as an error.
    unsigned n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The value must fill the whole part and lie in 1..most. For example, "3" with most 12 gives
    // 2, while "0" and "13" give none.
    if (error != std::errc() || end != text.data() + text.size() || n < 1 || n > most) return std::nullopt;
    return uint8_t(n - 1);
}

// text's parts between dots, up to three, and whether there are more.
struct Parts {
    // Only the first `count` entries are set.
    std::string_view part[3];
    size_t count = 0;
    // Set when text has a fourth part; ReadPlaceKey then refuses, while SlotAtStartOf ignores it
    // because it finds the field by counting dots itself.
    bool more = false;
};

// Traces: "boxes.3.7" gives three parts with more false; "boxes.3.7.level" gives the same three
// with more true; "a.b." gives "a", "b" and an empty third part, which no number reads.
Parts Split(std::string_view text) {
    Parts p;
    while (true) {
        const size_t dot = text.find('.');
        // The check comes before storing, so a fourth part is only noted, never stored.
        if (p.count == 3) {
            p.more = true;
            return p;
        }
        p.part[p.count++] = text.substr(0, dot);
        if (dot == std::string_view::npos) return p;
        text.remove_prefix(dot + 1);
    }
}

// The place the first parts of p name, and how many parts it took.
std::optional<std::pair<PlaceKey, size_t>> PlaceIn(const Parts& p, const PlaceKeyBounds& b) {
    // The Day Care takes one part whatever follows. ReadPlaceKey refuses "daycare.x" because not
    // every part is used, while SlotAtStartOf reads "x" as the field.
    if (p.part[0] == kDaycare) return std::pair(PlaceKey{MemberSlot::Daycare(), false}, size_t(1));
    if (p.part[0] == kParty) {
        // A bare "party" names the whole party, given as its first slot.
        if (p.count == 1) return std::pair(PlaceKey{MemberSlot::Party(0), true}, size_t(1));
        if (const auto index = NumberIn(p.part[1], b.partySlots))
            return std::pair(PlaceKey{MemberSlot::Party(*index), false}, size_t(2));
        return std::nullopt;
    }
    // "boxes" alone names nothing: a box list needs its number.
    if (p.part[0] != kBoxes || p.count < 2) return std::nullopt;
    const auto box = NumberIn(p.part[1], b.boxes);
    if (!box) return std::nullopt;
    if (p.count == 2) return std::pair(PlaceKey{MemberSlot::Box(*box, 0), true}, size_t(2));
    if (const auto index = NumberIn(p.part[2], b.boxSlots))
        return std::pair(PlaceKey{MemberSlot::Box(*box, *index), false}, size_t(3));
    return std::nullopt;
}

}  // namespace

// The party's bound is the game's fixed party size; box bounds come from the layout, so the same
// key may be valid in one layout and refused in another.
PlaceKeyBounds PlaceKeyBoundsOf(const SaveLayout& layout) {
    return {kMostPartyCount, layout.boxCount, layout.boxCapacity};
}

PlaceKeyReading ReadPlaceKey(std::string_view text, const SaveLayout& layout) {
    const PlaceKeyBounds bounds = PlaceKeyBoundsOf(layout);
    const Parts parts = Split(text);
    // Taken only when the parts PlaceIn used are all the parts there are; "party.2.level" is
    // therefore refused here.
    if (const auto place = PlaceIn(parts, bounds); place && !parts.more && place->second == parts.count)
        return place->first;
    return PlaceKeyRefusal{std::string(text), bounds};
}

// A whole list such as "party" or "boxes.3" is no slot, so it gives none even though it parses.
std::optional<SlotAndField> SlotAtStartOf(std::string_view key, const SaveLayout& layout) {
    const auto place = PlaceIn(Split(key), PlaceKeyBoundsOf(layout));
    if (!place || place->first.wholeList) return std::nullopt;
    // The field starts after as many dots as the slot's parts.
    size_t at = 0;
    // Trace "boxes.3.7.level": the three parts pass dots at 5, 7 and 9, leaving at 10, so the
    // field is "level". For "party.2", the second search finds no dot, at becomes npos, and the
    // field is empty.
    for (size_t part = 0; part < place->second && at != std::string_view::npos; ++part) {
        at = key.find('.', at);
        if (at != std::string_view::npos) ++at;
    }
    return SlotAndField{place->first.slot, at == std::string_view::npos ? std::string() : std::string(key.substr(at))};
}

// Indices are stored from 0 and printed from 1, so Party(1) prints "party.2".
std::string NameOf(const MemberSlot& slot) {
    switch (slot.place) {
        case MemberPlace::Party: return std::string(kParty) + "." + std::to_string(slot.index + 1);
        case MemberPlace::Box: return ListNameOf(slot) + "." + std::to_string(slot.index + 1);
        case MemberPlace::Daycare: break;
    }
    return std::string(kDaycare);
}

std::string ListNameOf(const MemberSlot& slot) {
    switch (slot.place) {
        case MemberPlace::Party: return std::string(kParty);
        // Box numbers print from 1, so Box(2, x) belongs to "boxes.3".
        case MemberPlace::Box: return std::string(kBoxes) + "." + std::to_string(slot.box + 1);
        case MemberPlace::Daycare: break;
    }
    return std::string(kDaycare);
}

}  // namespace save
