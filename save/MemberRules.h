#pragma once
#include <functional>

#include "game/Language.h"
#include "save/Member.h"
#include "save/MemberBounds.h"
#include "save/Refusal.h"
#include "save/SaveLayout.h"

// What the game produces for each field of a member, as the edits of the
// whole save hold a member to it.
namespace save {

// Checks each field of member that differs from before (every field when
// there is no before) against what the game produces: a species, the bounds
// of kMemberBounds, experience up to the species' level 100, types of the
// games, moves of the games packed from the first slot and none known twice
// (a repeat the save held may stay), PP within the move's and its PP Ups', a
// status of one condition, names with their end mark within the layout's
// slot, and HP at most the maximum: the party's stored one, or for a box or
// the Day Care the one the formula gives at its level.
// A field left as it was is never refused, so a member the game left odd can
// still be edited elsewhere. Fields are named relative to the member
// ("level", "moves.2"); a move known twice by the name the games of the
// save's language give it. That language is asked for only then: a save's
// is guessed from every name it holds.
EditVerdict CheckMember(const Member& member, const Member* before, MemberPlace place, const SaveLayout& layout,
                        const std::function<game::Language()>& language);

// The stats the formula gives the member at the level place keeps (the
// party's level, else the box level), as the game computes them; none for a
// species or level the formula cannot take.
std::optional<StatValues> FormulaStats(const Member& member, MemberPlace place);

// The most HP the member may have where place keeps it: the party's stored
// max HP, else the formula's (FormulaStats).
std::optional<uint16_t> MostHp(const Member& member, MemberPlace place);

}  // namespace save
