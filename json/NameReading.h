#pragma once
#include <cstddef>
#include <string>

#include "game/Language.h"
#include "save/Member.h"
#include "save/SaveLanguage.h"

// How an edit's names are read into a save: species, moves, items and types
// by the names the games of one language give them (the save's, or an edit
// document's own) or by the English games' names; the names of trainers and
// members put into the save's character map.
namespace savejson {

struct NameReading {
    game::Language names;     // whose games' names the edit gives, beside English ones
    save::SaveLanguage save;  // the save's language, whose letters its names are written in

    // Names given in the save's own language.
    static NameReading OfSave(const save::SaveLanguage& language) { return {language.language, language}; }
};

// Puts text into slot, as the name at key of at most maxLength characters,
// in the letters of the save's games. NameRefused naming key when the text
// is empty or longer, or holds a letter those games' names lack, with the
// language the save is taken for.
void PutName(const std::string& text, size_t maxLength, const std::string& key, save::NameSlot& slot,
             const NameReading& reading);

}  // namespace savejson
