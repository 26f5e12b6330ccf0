#pragma once
#include "save/Member.h"
#include "save/MemberBounds.h"

// What the game derives from a member's fields when they change, so that an
// edit of some fields holds in the game rather than being undone by it.
namespace save {

// after is before with the edit's values put in; a field counts as given
// when its value differs from before. Returns after with:
// - another species: its two types unless they were given, and the party
//   list's species byte;
// - a level changed or another species, the experience not given: the least
//   experience of that level, unless the experience already gives it;
// - the experience changed, the level not given: the level it gives, as the
//   game sets at the next experience gain;
// - a move changed: full PP with no PP Up where the slot's PP were not given,
//   and the moves packed from the first slot, as the game needs them;
// - a level, DVs, stat experience or species changed: in the party, unless a
//   stat was given, the five stats by the formula; anywhere, unless the HP
//   was given, the current HP moved by as much as its maximum moved (within
//   0 and it): the party's max HP, or a stored member's by the formula.
// The level is the party level in the party and the box level elsewhere.
// Values out of range are left for the member's checks to refuse.
Member FollowTheGame(const Member& before, const Member& after, MemberPlace place);

}  // namespace save
