#pragma once
#include "save/MemberEntries.h"

namespace save {

// The game derives a member's level from its experience at the next
// experience gain, so the two must agree or a battle undoes the edit. Given
// what the member view put into the controls (shown) and what they hold now
// (entered), with the growth rate of the species entered:
// - the level typed, the experience as shown: the experience becomes the
//   least of that level, unless the experience shown already gives it;
// - the experience typed, the level as shown: the level becomes the one that
//   experience gives;
// - another species, neither typed: the experience becomes the least of the
//   level shown, unless the experience shown gives that level for it too;
// - otherwise, or without a species, or with an entry out of its range,
//   nothing changes. Typed means the text differs from the text shown.
MemberEntries AgreeLevelAndExperience(const MemberEntries& entered, const MemberEntries& shown);

}  // namespace save
