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

    bool Guessed() const { return basis == LanguageBasis::Guess; }
    bool operator==(const SaveLanguage&) const = default;
};

}  // namespace save
