#pragma once
#include "save/SaveDocument.h"

// The language the user chose for a save, kept in the settings for its next
// open. A save is known by whose game it is, the player's name and ID (as the
// game itself tells one save from another), so that the choice follows the
// save wherever it is copied, written or backed up.
namespace pc {

// Puts the language the user chose for document's save into it, when they
// chose one; the guess stays otherwise.
void TakeRememberedLanguage(save::SaveDocument& document);
// Keeps the language the user gave document, under whose game it is now;
// nothing for a language the user did not give.
void RememberLanguage(const save::SaveDocument& document);

}  // namespace pc
