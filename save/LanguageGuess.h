#pragma once
#include <span>

#include "save/SaveLanguage.h"
#include "save/SaveNames.h"

// Which language an international save is of, from its names: its layout is
// the same in all five languages, and only its text tells them apart.
namespace save {

// The language of the international game (English, French, German,
// Spanish or Italian) whose names these are, judged by:
// - a byte of a name that a language's character map lacks, which speaks
//   against it (0xC0..0xDF are no letters of the English games);
// - a nickname that is its species' name as a language spells it, which
//   the game writes when the player gives none (GLURAK is German, CHARIZARD
//   English, Spanish or Italian);
// - a letter only one language's naming screen types (Ä Ö Ü ä ö ü, German).
// Names: the names point to one language and to no other. Guess: they
// leave several alike (or say nothing); the first of those in the order of
// the languages, English first.
SaveLanguage GuessLanguage(std::span<const SaveName> names);

}  // namespace save
