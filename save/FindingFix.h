#pragma once
#include <optional>

#include "save/Member.h"
#include "save/MemberSlot.h"
#include "save/SaveFindings.h"

// The game's value a finding about a member names, put into that member.
namespace save {

// The member a finding is about, at slot, as it would be with the game's value.
struct MemberFix {
    MemberSlot slot;
    Member member;
    bool operator==(const MemberFix&) const = default;
};

// member as the game would have it for finding: the level its experience
// gives, level 100's experience, its most HP, a slot's most PP (its PP Ups
// kept), its species' types, or the stats the formula gives at its level;
// none for a finding that names no such value.
std::optional<Member> WithGamesValue(const Finding& finding, const Member& member);

}  // namespace save
