#pragma once
#include <cstdint>

#include "game/GrowthRate.h"
#include "save/MemberEntries.h"
#include "save/PartyRecord.h"

// The game derives a member's level from its experience at the next
// experience gain, so the two must agree or a battle undoes the edit.
namespace save {

struct LevelAndExperience {
    uint32_t level = 0;
    uint32_t experience = 0;
    bool operator==(const LevelAndExperience&) const = default;
};

// Which of the two an edit gave, and the experience a front end takes:
// leastExperience is the least it stores (the game's is 0), mostExperience
// the most (the game's is level 100's least). Given both, levelDecides says
// whether the level decides where they disagree (an edit of the save, which
// means the same however often it is made), or both stand (the editor
// window, whose user typed both in one view).
struct AgreementOf {
    bool levelGiven = false;
    bool experienceGiven = false;
    bool otherSpecies = false;
    uint32_t leastExperience = 0;
    uint32_t mostExperience = 0;
    bool levelDecides = false;
};

// The one rule, with the growth rate of the member's species:
// - the experience given, the level not: the level becomes the one that
//   experience gives, when the experience lies within least..most;
// - the level given or another species, the experience not, or both given
//   where the level decides: the experience becomes the least of that level
//   (never below least), unless the experience already gives that level; a
//   level outside 1..100 is left;
// - otherwise nothing changes.
LevelAndExperience Agree(game::GrowthRate rate, LevelAndExperience now, const AgreementOf& edit);

// The editor window keeps experience at least 1 and at most what its edit
// holds.
constexpr uint32_t kWindowLeastExperience = 1;
constexpr uint32_t kWindowMostExperience = kMostExperienceStored;

// The rule as the editor window applies it to its controls: given what the
// member view put into them (shown) and what they hold now (entered), with
// the species entered. Given means the text differs from the text shown;
// an entry that is no number in range, or no species, changes nothing.
MemberEntries AgreeLevelAndExperience(const MemberEntries& entered, const MemberEntries& shown);

}  // namespace save
