#pragma once
#include "save/Member.h"
#include "save/Refusal.h"

// What the game produces for each field of a member, as the edits of the
// whole save hold a member to it.
namespace save {

enum class MemberPlace { Party, Box, Daycare };

// Checks each field of member that differs from before (every field when
// there is no before) against what the game produces: a species, level
// 1..100, experience up to the species' level 100, DVs 0..15, moves 0..165
// packed from the first slot, PP within the move's and its PP Ups', a status
// of one condition, names of 1..10 characters with their end mark, and for
// the party stats of 1..999 with Defense and Special at least 4 and HP at
// most the max HP. A field left as it was is never refused, so a member the
// game left odd can still be edited elsewhere. Fields are named relative to
// the member ("level", "moves.2", "dvs.attack").
EditVerdict CheckMember(const Member& member, const Member* before, MemberPlace place);

// Whether a name slot holds 1..10 characters ended by 0x50 within its 11 bytes.
bool IsSoundName(const NameSlot& slot);

}  // namespace save
