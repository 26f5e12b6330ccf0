#pragma once
#include "json/JsonValues.h"
#include "save/SaveDocument.h"

// The bag or the PC's items as an edit document gives them: a list of items
// and counts, the whole list; or counts by item name, which change only the
// items named (0 removes one). Items are named as the games of language
// name them, or in English, or as a byte 0xNN.
namespace savejson {

void ApplyItems(save::SaveDocument& document, save::ItemStore store, const Json& edits, game::Language language);

}  // namespace savejson
