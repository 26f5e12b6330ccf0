#pragma once
#include <QString>
#include <optional>

#include "game/Language.h"
#include "save/SaveDocument.h"

// How the window names slots and members, in its own words and with the
// names the games of the save's language give: the same words for the eye
// and for a screen reader.
namespace pc {

// The language the save's names are read and written in.
game::Language LanguageOf(const save::SaveDocument& document);

// "Party, slot 2", "Box 3, slot 7", "Day Care".
QString PlaceText(const save::MemberSlot& slot);
// The list a slot lies in: "the party", "box 3", "the Day Care".
QString ListText(const save::MemberSlot& slot);
// "PIKACHU SPARKY, level 12": species, nickname and the level the slot shows.
QString MemberText(const save::MemberSlot& slot, const save::Member& member, game::Language language);
// "GYARADOS Leviathan": species and nickname.
QString WhoText(const save::Member& member, game::Language language);
// "Box 3, slot 7: PIKACHU SPARKY, level 12", or "Box 3, slot 7: empty".
QString SlotText(const save::MemberSlot& slot, const std::optional<save::Member>& member, game::Language language);
// The level a slot shows: the party's own, else the box level.
uint8_t LevelShown(const save::MemberSlot& slot, const save::Member& member);
// The species as the games of language spell it (GLURAK, リザードン), or its
// byte for one that is none.
QString SpeciesText(uint8_t speciesByte, game::Language language);
// A name slot (a nickname, an OT name, the player's) in the letters of
// language's games.
QString NameSlotText(const save::NameSlot& slot, game::Language language);
QString NicknameText(const save::Member& member, game::Language language);

}  // namespace pc
