#pragma once
#include <span>

#include "save/SaveLanguage.h"
#include "save/SaveNames.h"

// Which language an international save is of, from its names: its layout is
// the same in all five languages, and only its text tells them apart.
namespace save {

// The language of the international game (English, French, German,
// Spanish or Italian) whose names these are, judged on the player's and the
// rival's names and the nicknames of the player's own members (a traded
// member's name was given in another game, and never decides), by:
// - a byte of a name that a language's character map lacks, which speaks
//   against it (0xC0..0xDF are no letters of the English games);
// - a nickname that is its species' name as a language spells it, which
//   the game writes when the player gives none (GLURAK is German, CHARIZARD
//   English, Spanish or Italian);
// - a letter only one language's naming screen types (Ä Ö Ü ä ö ü, German).
// - a player's or rival's name that a language's naming screen offers (ROJO
//   and AZUL are Spanish, SACHA French, ROT German; RED English or French).
// A name that points to several languages weighs as much as one that points
// to one, shared among them.
// Names: the names point to one language and to no other. Guess: they
// leave several alike (or say nothing), which the guess lists; the first of
// those in the order of the languages, English first.
SaveLanguage GuessLanguage(std::span<const SaveName> names);

}  // namespace save
