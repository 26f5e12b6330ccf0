/*
 * Holds each language to its two-letter code in both directions and to the character set of its
 * games. French and German share one set, as do Spanish and Italian.
 */
#include "game/Language.h"

#include <gtest/gtest.h>

namespace {

using game::CharacterSet;
using game::Language;

TEST(Language, EachLanguageHasItsCodeAndTheCharacterSetOfItsGames) {
    struct Case {
        const char* code;
        Language language;
        CharacterSet characters;
    } cases[] = {
        {"en", Language::English, CharacterSet::English},
        {"fr", Language::French, CharacterSet::FrenchGerman},
        {"de", Language::German, CharacterSet::FrenchGerman},
        {"es", Language::Spanish, CharacterSet::SpanishItalian},
        {"it", Language::Italian, CharacterSet::SpanishItalian},
        {"ja", Language::Japanese, CharacterSet::Japanese},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::LanguageOfCode(c.code), c.language) << c.code;
        EXPECT_EQ(game::CodeOf(c.language), c.code);
        EXPECT_EQ(game::CharacterSetOf(c.language), c.characters) << c.code;
    }
    // Codes match exactly: uppercase, an unknown code, the empty string and a full name all find
    // nothing.
    for (const char* none : {"", "EN", "jp", "cs", "english"}) EXPECT_FALSE(game::LanguageOfCode(none)) << none;
}

}  // namespace
