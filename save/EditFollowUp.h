#pragma once
#include <array>

#include "save/Member.h"
#include "save/MemberRules.h"

// What the game derives from a member's fields when they change, so that an
// edit of some fields holds in the game rather than being undone by it.
namespace save {

// The fields an edit gave values to; a field not given is the game's to derive.
struct GivenFields {
    bool level = false;
    bool exp = false;
    bool stats = false;  // any of the five party stats
    bool hp = false;
    std::array<bool, 4> pp{};  // a move slot's PP or PP Ups
};

// after is before with the edit's values put in. Returns after with:
// - another species: its two types, and the party list's species byte;
// - a level changed or another species, the experience not given: the least
//   experience of that level, unless the experience already gives it;
// - the experience changed, the level not given: the level it gives, as the
//   game sets at the next experience gain;
// - a move changed: full PP with no PP Up where the slot's PP were not given,
//   and the moves packed from the first slot, as the game needs them;
// - in the party, a level, DVs, stat experience or species changed and no
//   stat given: the five stats by the formula, and the current HP moved by as
//   much as the max HP (within 0 and it) unless the HP was given.
// The level is the party level in the party and the box level elsewhere.
// Values out of range are left for the member's checks to refuse.
Member FollowTheGame(const Member& before, const Member& after, const GivenFields& given, MemberPlace place);

}  // namespace save
