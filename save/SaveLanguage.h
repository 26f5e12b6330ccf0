#pragma once
#include <cstdint>

#include "game/Language.h"

// The language of the game that wrote a save, and how it is known: nothing
// in an international save says its language (the five languages lay their
// saves out alike), so it is guessed from the names the save holds, unless
// the user says it.
namespace save {

enum class LanguageBasis : uint8_t {
    Names,   // the names point to this language and to no other
    Guess,   // no name tells it from others: the likeliest of those the names leave
    Given,   // the user said it, and that wins
    Layout,  // the save is laid out as only the Japanese games lay theirs out
};

struct SaveLanguage {
    game::Language language = game::Language::English;
    LanguageBasis basis = LanguageBasis::Guess;
    // A guess's: the languages the names leave alike, language among them;
    // a letter these games write in different bytes is not to be written
    // until the user says which. Else language alone.
    game::LanguageSet alike = 0;

    bool Guessed() const { return basis == LanguageBasis::Guess; }
    game::LanguageSet Alike() const { return Guessed() ? alike : game::SetOf(language); }
    // The language and how it is known; alike follows from the names.
    bool operator==(const SaveLanguage& other) const { return language == other.language && basis == other.basis; }
};

}  // namespace save
