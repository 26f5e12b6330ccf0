#include "save/NamingScreenLetters.h"

#include <gtest/gtest.h>

#include <vector>

#include "save/SpeciesNickname.h"

// Named, not anonymous: the tests compile as one source.
namespace naming_screen_letters_test {

using game::Language;
using Bytes = std::vector<uint8_t>;

TEST(NamingScreenLetters, AreTheLettersItsGamesNamingScreenDoesNotType) {
    struct Case {
        Language language;
        Bytes name;
        Bytes notTyped;
    } cases[] = {
        {Language::English, {0x80, 0xA0, 0x7F, 0xE1, 0xF2, 0xF1, 0xEF, 0x50, 0xBA}, {}},  // Aa <PK>.×♂, then leftovers
        {Language::English, {0x8F, 0xBA, 0xBA, 0xE8, 0xF6, 0xE0, 0x50}, {0xBA, 0xE8, 0xF6, 0xE0}},  // Péé.0'
        {Language::German, {0x8A, 0xC0, 0xC5, 0x50}, {}},                                          // KÄü
        {Language::French, {0x8A, 0xC0, 0xC5, 0x50}, {0xC0, 0xC5}},
        {Language::German, {0xBE, 0xBC, 0x4E, 0x50}, {0xBE, 0xBC, 0x4E}},                          // ßé<0x4E>
        {Language::Spanish, {0xCA, 0xE4, 0x9A, 0x50}, {0xCA, 0xE4}},                               // Ñ¿(
        {Language::German, {0x9A, 0x9D, 0x50}, {}},                                                 // ( ;
        {Language::Japanese, {0x41, 0xB1, 0xCD, 0xAC, 0x7F, 0xE3, 0x50}, {}},                       // ピあへッ　ー
        {Language::Japanese, {0xDD, 0xAA, 0xB0, 0xF6, 0xEF, 0x80, 0x50}, {0xDD, 0xAA, 0xB0, 0xF6, 0xEF}},  // をヲィ０♂ア
    };
    for (const Case& c : cases) EXPECT_EQ(save::LettersNotTyped(c.name, c.language), c.notTyped) << game::CodeOf(c.language);
}

// A nickname the game wrote, its species' name, holds letters the naming
// screen lacks (MR.MIME's period, FARFETCH'D's apostrophe) without a word.
TEST(NamingScreenLetters, ANameTheGameWroteIsNoneOfThem) {
    constexpr uint8_t kMrMime = 0x2A;
    save::SaveName gameWrote{save::SaveName::Of::Nickname, save::MemberSlot::Box(2, 4), kMrMime, {}};
    save::PutSpeciesName(kMrMime, Language::English, gameWrote.bytes);
    save::SaveName typed = gameWrote;
    typed.of = save::SaveName::Of::OtName;
    const auto found = save::NamesWithLettersNotTyped(std::vector{gameWrote, typed}, Language::English);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].key, "boxes.3.5.ot_name");
    EXPECT_EQ(found[0].codes, Bytes{0xE8});
}

}  // namespace naming_screen_letters_test
