#pragma once
#include "save/MemberEntries.h"
#include "save/Member.h"

namespace save {

// A member as the controls show it: numbers in plain decimal, names decoded,
// the species as its dex number (none for a byte that is no species) and the
// moves as stored. Nothing is judged on the way in.
MemberEntries ViewOfMember(const Member& member);

}  // namespace save
