#pragma once
#include <cstdint>

// A place a member can be: a party slot, a slot of a PC box, the Day Care.
namespace save {

enum class MemberPlace { Party, Box, Daycare };

struct MemberSlot {
    using Place = MemberPlace;
    MemberPlace place = MemberPlace::Party;
    uint8_t box = 0;    // 0-based, for a box slot
    uint8_t index = 0;  // 0-based slot in the party or the box

    static MemberSlot Party(uint8_t index) { return {MemberPlace::Party, 0, index}; }
    static MemberSlot Box(uint8_t box, uint8_t index) { return {MemberPlace::Box, box, index}; }
    static MemberSlot Daycare() { return {MemberPlace::Daycare, 0, 0}; }
    bool operator==(const MemberSlot&) const = default;
};

// Whether a and b lie in one list: the party, one box, or the Day Care.
constexpr bool InOneList(const MemberSlot& a, const MemberSlot& b) {
    return a.place == b.place && (a.place != MemberPlace::Box || a.box == b.box);
}

}  // namespace save
