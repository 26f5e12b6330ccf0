#include "save/LanguageGuess.h"

#include <gtest/gtest.h>

#include <vector>

#include "save/SpeciesNickname.h"

// Named, not anonymous: the tests compile as one source.
namespace language_guess_test {

using game::Language;
using save::LanguageBasis;
using save::SaveName;

constexpr uint8_t kCharizard = 0xB4, kPikachu = 0x54, kBulbasaur = 0x99;

SaveName Named(SaveName::Of of, std::vector<uint8_t> codes, uint8_t species = kBulbasaur) {
    SaveName name{of, save::MemberSlot::Party(0), species, {}};
    name.bytes.fill(0x50);
    std::copy(codes.begin(), codes.end(), name.bytes.begin());
    return name;
}

// A member the player did not nickname: its species' name as the game of language writes it.
SaveName NotNicknamed(uint8_t species, Language language) {
    SaveName name{SaveName::Of::Nickname, save::MemberSlot::Party(0), species, {}};
    save::PutSpeciesName(species, language, name.bytes);
    return name;
}

const std::vector<uint8_t> kAsh = {0x80, 0x92, 0x87};
const std::vector<uint8_t> kKaefer = {0x8A, 0xC0, 0x85, 0x84, 0x91};  // KÄFER
const std::vector<uint8_t> kSpanishU = {0x8B, 0x94, 0xCD};           // LUÙ: no letter of English, French or German

TEST(LanguageGuess, TheNamesTellTheLanguageOrLeaveItAGuess) {
    const SaveName ash = Named(SaveName::Of::Player, kAsh);
    struct Case {
        const char* what;
        std::vector<SaveName> names;
        save::SaveLanguage language;
    } cases[] = {
        {"no names", {}, {Language::English, LanguageBasis::Guess}},
        {"names any game writes alike", {ash, NotNicknamed(kPikachu, Language::German)}, {Language::English, LanguageBasis::Guess}},
        {"GLURAK", {ash, NotNicknamed(kCharizard, Language::German)}, {Language::German, LanguageBasis::Names}},
        {"DRACAUFEU", {ash, NotNicknamed(kCharizard, Language::French)}, {Language::French, LanguageBasis::Names}},
        {"CHARIZARD: English, Spanish or Italian", {NotNicknamed(kCharizard, Language::English)},
         {Language::English, LanguageBasis::Guess}},
        {"Ä, which only German players type", {Named(SaveName::Of::Nickname, kKaefer)}, {Language::German, LanguageBasis::Names}},
        {"Ä in the player's name", {Named(SaveName::Of::Player, kKaefer)}, {Language::German, LanguageBasis::Names}},
        {"Ù: Spanish or Italian", {Named(SaveName::Of::Rival, kSpanishU)}, {Language::Spanish, LanguageBasis::Guess}},
        {"GLURAK beside Ù", {NotNicknamed(kCharizard, Language::German), Named(SaveName::Of::Rival, kSpanishU)},
         {Language::Spanish, LanguageBasis::Guess}},
        {"GLURAK beside DRACAUFEU", {NotNicknamed(kCharizard, Language::German), NotNicknamed(kCharizard, Language::French)},
         {Language::French, LanguageBasis::Guess}},
        {"two GLURAK beside one DRACAUFEU",
         {NotNicknamed(kCharizard, Language::German), NotNicknamed(kCharizard, Language::German),
          NotNicknamed(kCharizard, Language::French)},
         {Language::German, LanguageBasis::Names}},
    };
    for (const Case& c : cases) EXPECT_EQ(save::GuessLanguage(c.names), c.language) << c.what;
}

// A species' name counts only as the nickname of a member of that species;
// a name without an end mark, which the game does not show as a name, not at all.
TEST(LanguageGuess, OnlyANicknameOfItsOwnSpeciesAndAWholeNameCount) {
    SaveName otName = NotNicknamed(kCharizard, Language::German);
    otName.of = SaveName::Of::OtName;
    SaveName otherSpecies = NotNicknamed(kCharizard, Language::German);
    otherSpecies.species = kPikachu;
    SaveName endless = Named(SaveName::Of::Nickname, kKaefer);
    endless.bytes.fill(0xC0);
    for (const SaveName& name : {otName, otherSpecies, endless})
        EXPECT_EQ(save::GuessLanguage(std::vector{name}), (save::SaveLanguage{Language::English, LanguageBasis::Guess}));
}

}  // namespace language_guess_test
