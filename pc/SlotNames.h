#pragma once
#include <QString>
#include <optional>

#include "save/SaveDocument.h"

// How the window names slots and members, in its own words: the same
// words for the eye and for a screen reader.
namespace pc {

// "Party, slot 2", "Box 3, slot 7", "Day Care".
QString PlaceText(const save::MemberSlot& slot);
// "PIKACHU SPARKY, level 12": species, nickname and the level the slot shows.
QString MemberText(const save::MemberSlot& slot, const save::Member& member);
// "GYARADOS Leviathan": species and nickname.
QString WhoText(const save::Member& member);
// "Box 3, slot 7: PIKACHU SPARKY, level 12", or "Box 3, slot 7: empty".
QString SlotText(const save::MemberSlot& slot, const std::optional<save::Member>& member);
// The level a slot shows: the party's own, else the box level.
uint8_t LevelShown(const save::MemberSlot& slot, const save::Member& member);
// The species as the games spell it, or its byte for one that is none.
QString SpeciesText(uint8_t speciesByte);
QString NicknameText(const save::Member& member);

}  // namespace pc
