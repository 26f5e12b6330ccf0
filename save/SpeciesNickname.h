#pragma once
#include <cstdint>
#include <span>

#include "game/Language.h"

// A species' name as a member's nickname, as the game writes it when the
// player gives none.
namespace save {

// Puts into slot the nickname of a member the player gives none (a new
// member, one imported without a nickname): its species' name as the game
// of language spells it, written as that game writes it. The game copies
// the species table's field (the name, padded with end marks) and the end
// mark after it whole into the nickname; so the name's bytes, then end marks
// to the slot's end. False, with slot untouched, for a byte that is no
// species.
bool PutSpeciesName(uint8_t species, game::Language language, std::span<uint8_t> slot);

// Whether name, up to its end mark, is species' name as the game of
// language writes it.
bool IsSpeciesName(std::span<const uint8_t> name, uint8_t species, game::Language language);

}  // namespace save
