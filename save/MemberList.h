#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "save/Member.h"
#include "save/SaveLayout.h"

// The party and each PC box keep their members in one layout: a count, the
// species list ended by 0xFF, then the records, the OT names and the
// nicknames of every slot. Slots past the count hold what the game left
// there (it shifts members up and leaves the old last slot as it was) and are
// kept so.
namespace save {

struct MemberList {
    MemberListShape shape{};
    uint8_t count = 0;
    std::vector<Member> entries;  // every slot, listedSpecies being its species list byte
    uint8_t tail = 0;           // the list byte after the last slot: a full list's end mark

    bool operator==(const MemberList&) const = default;

    // This list holding members (no more than it has entries), each listed by
    // its record's species, with the end mark after them.
    MemberList With(const std::vector<Member>& members) const;
};

// block is the list's bytes: BlockSize(shape) of them.
MemberList ReadMemberList(std::span<const uint8_t> block, MemberListShape shape);
// The members the count lists, at most as many as there are slots, read
// without the stale slots behind them.
std::vector<Member> ReadListedMembers(std::span<const uint8_t> block, MemberListShape shape);
// The listed member at index, if the count lists one there.
std::optional<Member> ReadListedMember(std::span<const uint8_t> block, MemberListShape shape, size_t index);
void WriteMemberList(std::span<uint8_t> block, const MemberList& list);

// Slot i of a list, whether the count lists it or not.
Member ReadMemberAt(std::span<const uint8_t> block, MemberListShape shape, size_t i);
void WriteMemberAt(std::span<uint8_t> block, MemberListShape shape, size_t i, const Member& member);

// The party's slot index (0..5) of image, a whole save of layout.
Member ReadPartyMember(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t index);
void WritePartyMember(std::span<uint8_t> image, const SaveLayout& layout, uint8_t index, const Member& member);

}  // namespace save
