#pragma once
#include <optional>
#include <vector>

#include "json/EditLanguage.h"
#include "json/JsonValues.h"
#include "json/NotTaken.h"
#include "json/SaveJson.h"
#include "save/SaveDocument.h"

// An edit document put into a save: any subset of an export's keys, each
// value as the export writes it. A list given as a list (the party, a box,
// the bag, the PC items, the moves, the badges, the Pokedex) is the whole
// list; the party, a box, the bag and the PC items may instead be objects
// keyed by slot number or item name, which change only what they name. A
// member given over one changes only the keys it gives; null empties a slot.
// What the game derives from a member's fields follows (save/EditFollowUp.h),
// from the fields the document names, so that one document leaves the save
// the same however often it is applied. Its "language" names the games
// whose names it gives (an export's is its save's); where the user named
// none, the save is read in it too. The first value refused is thrown (a
// save::Refusal, or one of json/Refused.h); the document may then hold part
// of the edit, and must not be written.
namespace savejson {

// What of the user's word an edit takes beside the document: the game they
// named, and whether a trainer's new name or ID goes to the members the
// trainer caught.
struct EditChoices {
    GameNamed game;
    save::Carry carry = save::Carry::Members;
};

struct EditsApplied {
    // Where the document's language is not the save's.
    std::optional<DocumentLanguage> language;
    // Whose games' names the document gives, and names what is not taken in.
    game::Language names;
    // In the order the document gave them.
    std::vector<NotTaken> notTaken;
};

EditsApplied ApplyEdits(save::SaveDocument& document, const Json& edits, const EditChoices& choices);

}  // namespace savejson
