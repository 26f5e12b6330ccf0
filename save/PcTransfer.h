#pragma once
#include "save/Member.h"

// A member between the party and a PC box, as the game's PC moves it.
namespace save {

// Into a box: the box keeps the first 33 bytes of the record, and its box
// level takes the member's level.
Member Deposited(const Member& partyMember);

// Out of a box: the level comes from the experience and the stats are
// computed from it, with the stat experience; the HP stays as it was.
Member Withdrawn(const Member& boxMember);

}  // namespace save
