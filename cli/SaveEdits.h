#pragma once
#include "cli/JsonValues.h"
#include "cli/SaveFile.h"

// An edit document put into a save: any subset of an export's keys, each
// value as the export writes it. A list given as a list (the party, a box,
// the bag, the PC items, the moves, the badges, the Pokedex) is the whole
// list; the party, a box, the bag and the PC items may instead be objects
// keyed by slot number or item name, which change only what they name. A
// member given over one changes only the keys it gives; null empties a slot.
// What the game derives from a member's fields follows (save/EditFollowUp.h),
// from the fields the document names, so that one document leaves the save
// the same however often it is applied. Its "language" names the games
// whose names it gives (an export's is its save's); where the user gave no
// --language, the save is read in it too. The first value refused is thrown
// (BadInput); the document may then hold part of the edit, and must not be
// written.
namespace cli {

// Answers a line for each value given that the save does not keep as given
// (a member's experience its level overruled, stats a box keeps none of),
// and one when the document's language is not the save's.
std::vector<std::string> ApplyEdits(SaveFile& save, const Json& edits);

}  // namespace cli
