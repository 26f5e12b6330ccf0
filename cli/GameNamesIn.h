#pragma once
#include "game/Language.h"
#include "json/JsonValues.h"

// An export of a save of one language named as another language's games
// name things: two saves of different languages compare species, moves,
// items and types by the games' numbers, which their names stand for, and
// not by their spellings.
namespace cli {

using savejson::Json;

// Renames, in exported (an export of a save of language from), every
// species, type, move and item name to its name in the games of language
// to; names, nicknames and anything else stay as they are.
void NameGameThingsIn(Json& exported, game::Language from, game::Language to);

}  // namespace cli
