#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "game/Language.h"
#include "save/SaveDocument.h"
#include "save/SaveFindings.h"

// Everything found in a whole document: what the game would reject, misread
// or undo in its bytes, and the names its players could not have typed in
// the games of its language.
namespace save {

// FindingsOf the document's bytes, then a LettersNotTyped finding for each
// name that holds letters the naming screen of the document's language
// does not type (save/NamingScreenLetters.h), in the order of NamesOf, keyed
// by the name ("party.2.nickname"). The game shows and keeps such letters:
// the finding is information.
std::vector<Finding> FindingsOf(const SaveDocument& document);
// The same with bytes of the document judged in place of its own: those
// its write would put on disk (SaveDocument::AsWritten).
std::vector<Finding> FindingsOf(const SaveDocument& document, std::span<const uint8_t> bytes);

// What a LettersNotTyped finding names: the language whose naming screen
// lacks the letters, and the letters' codes, each once, in the order they
// come in the name.
struct LettersNotTypedIn {
    game::Language language = game::Language::English;
    std::vector<uint8_t> codes;

    bool operator==(const LettersNotTypedIn&) const = default;
};
LettersNotTypedIn LettersOf(const Finding& finding);

}  // namespace save
