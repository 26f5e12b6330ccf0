#pragma once
#include "save/Member.h"
#include "save/MemberFile.h"

namespace save {

// Puts a decoded member into a party slot: its whole record, its party
// list entry and the file's bytes of both names. The file carries no types:
// the member takes its species' two types, as the game gives a new Pokemon
// (the slot's where the file holds no species). What else the file does not
// carry (the record's box level, each name slot's last byte) keeps the value
// the slot had, but a name of ten codes gets its end mark there.
void ImportMember(const DecodedMember& decoded, Member& slot);

}  // namespace save
