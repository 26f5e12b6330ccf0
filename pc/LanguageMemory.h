#pragma once
#include "save/SaveDocument.h"

// The language the user chose for a save in an earlier version of Quorvane
// PC, which kept it in its own settings; the model keeps it now, for every
// front end (save/LanguageMemory.h).
namespace pc {

// Puts the language kept for document's save into it: the model's, else the
// one these settings kept, which then moves to the model's keeping.
void TakeRememberedLanguage(save::SaveDocument& document);

}  // namespace pc
