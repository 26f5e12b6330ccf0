#pragma once
#include "save/Member.h"
#include "save/MemberSlot.h"

// The Pokemon Center's heal, as the game does it to the party, and as a
// player asks an editor to do it to a box or the Day Care.
namespace save {

// member healed where place keeps it: HP to the most it may have there (the
// party's stored max HP; for a box or the Day Care the max HP its stats give
// by the formula at its box level), the status cleared, and each move's PP
// left to the most its PP Ups give, the Ups kept. An empty slot, or a byte
// that is no move, keeps its PP byte, as the game skips it; HP the formula
// cannot give (no species, no level) stays as it is.
Member Healed(const Member& member, MemberPlace place);

}  // namespace save
