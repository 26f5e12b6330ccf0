#pragma once
#include <optional>
#include <string>

#include "json/JsonValues.h"
#include "json/NameReading.h"
#include "save/SaveDocument.h"

// The language an edit document names things in: its "language" (an
// export's is its save's) over the language the save's names suggest, the
// user's word for the save's language over both.
namespace savejson {

// The document named things as the games of another language than the
// save's: given is its "language", names that language; the save was of
// before. saveReadAsIt: the save is read as a save of those games from now
// on (its language was guessed from its names); else the user said the
// save's language, which stays.
struct DocumentLanguage {
    std::string given;
    game::Language names;
    game::Language before;
    bool saveReadAsIt = false;
};

// How the names of edits are read; said, where the document's language is
// not the save's. LanguageRefused for a "language" that is no code of the
// games, or of games that lay their saves out otherwise than this one.
NameReading ReadingOf(save::SaveDocument& document, const Json& edits, std::optional<DocumentLanguage>& said);

}  // namespace savejson
