#pragma once
#include <vector>

#include "json/JsonValues.h"
#include "json/NameReading.h"
#include "json/NotTaken.h"
#include "save/SaveDocument.h"

// The members an edit document gives, put into their places: the party or a
// box as a list (the whole list) or as an object of the slots it names ("*"
// every member there), the Day Care as one member. A member given over one
// changes only the keys it gives; an empty slot takes a new member of the
// species and level given, as the game makes one; null empties a slot.
// Names are read as names says; what the game's rules did not take as given
// is put in notTaken.
namespace savejson {

void ApplyParty(save::SaveDocument& document, const Json& edits, const NameReading& names, std::vector<NotTaken>& notTaken);
// "boxes": its current box and whether it was formatted only as the game has
// them, and its list.
void ApplyBoxes(save::SaveDocument& document, const Json& edits, const NameReading& names, std::vector<NotTaken>& notTaken);
void ApplyDaycare(save::SaveDocument& document, const Json& edit, const NameReading& names, std::vector<NotTaken>& notTaken);

}  // namespace savejson
