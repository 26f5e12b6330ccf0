#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/Language.h"
#include "save/SaveNames.h"

// Letters a name holds that the naming screen of its game does not type:
// the game shows them and keeps them (a name is taken with them), but a
// player could not have typed them in that game, so a front end may say so.
namespace save {

// The codes of name, up to its end mark, that the naming screen of the game
// of language does not type, each once, in the order they first come: a
// letter of the character map it lacks (é in English, ß in German), and a
// code of no letter at all (<0x4E>).
std::vector<uint8_t> LettersNotTyped(std::span<const uint8_t> name, game::Language language);

struct NameWithLettersNotTyped {
    std::string key;             // "party.2.nickname"
    std::vector<uint8_t> codes;  // LettersNotTyped
};

// The names of a save, in the order of NamesOf, that hold letters the
// naming screen of its language does not type, leaving out the names the
// game itself writes with them: a nickname that is its species' name
// (MR.MIME has the period the naming screen lacks).
std::vector<NameWithLettersNotTyped> NamesWithLettersNotTyped(std::span<const SaveName> names, game::Language language);

}  // namespace save
