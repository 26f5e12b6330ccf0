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

// The members the count lists, at most as many as there are slots, read
// without the stale slots behind them.
std::vector<Member> ReadListedMembers(std::span<const uint8_t> block, MemberListShape shape);
// The listed member at index, if the count lists one there.
std::optional<Member> ReadListedMember(std::span<const uint8_t> block, MemberListShape shape, size_t index);
// members as the list's whole content: the count, each listed by its
// record's species, then the end mark (a full list's is the list's last
// byte). The slots past them keep what they held, as the game leaves them.
void WriteListedMembers(std::span<uint8_t> block, MemberListShape shape, const std::vector<Member>& members);

// Slot i of a list, whether the count lists it or not.
Member ReadMemberAt(std::span<const uint8_t> block, MemberListShape shape, size_t i);
void WriteMemberAt(std::span<uint8_t> block, MemberListShape shape, size_t i, const Member& member);

// The party's slot index (0..5) of image, a whole save of layout.
Member ReadPartyMember(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t index);
void WritePartyMember(std::span<uint8_t> image, const SaveLayout& layout, uint8_t index, const Member& member);

}  // namespace save
