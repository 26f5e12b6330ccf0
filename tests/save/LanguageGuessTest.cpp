/*
 * Checks how GuessLanguage reads the names a save holds (player, rival, nicknames, original
 * trainers' names) to pick the game's language, and whether it calls the pick sure (Names) or a
 * Guess. Named copies raw character codes into a name slot. NotNicknamed writes a species' name as
 * one language's game spells it. Traded marks a name as given in another player's game. One table
 * test checks the language picked and Alike(), the set of languages the names fit, and a second
 * test shows which names are left out of the count.
 */
#include "save/LanguageGuess.h"

#include <gtest/gtest.h>

#include <vector>

#include "save/SpeciesNickname.h"

// Named, not anonymous: the tests compile as one source.
namespace language_guess_test {

using game::Language;
using save::LanguageBasis;
using save::SaveName;

// Species bytes as a save stores them, not dex numbers. Each one serves as the species a name
// belongs to and, through NotNicknamed, as the species whose name is spelled.
constexpr uint8_t kCharizard = 0xB4, kPikachu = 0x54, kBulbasaur = 0x99;

// Fills the whole slot with 0x50 and then overwrites its start with codes, so a shorter name is
// followed by 0x50 bytes; the endless case below replaces every one of them to make a name with no
// end. The species matters only where the name is read as a species' name.
SaveName Named(SaveName::Of of, std::vector<uint8_t> codes, uint8_t species = kBulbasaur) {
    SaveName name{of, save::MemberSlot::Party(0), species, {}};
    name.bytes.fill(0x50);
    std::copy(codes.begin(), codes.end(), name.bytes.begin());
    return name;
}

// A member the player did not nickname: its species' name as the game of language writes it.
SaveName NotNicknamed(uint8_t species, Language language) {
    // The slot starts value-initialized by {} and PutSpeciesName writes the species' spelling into
    // it in place.
    SaveName name{SaveName::Of::Nickname, save::MemberSlot::Party(0), species, {}};
    save::PutSpeciesName(species, language, name.bytes);
    return name;
}

// Names in the international games' codes: A-Z are 0x80-0x99 in every map.
std::vector<uint8_t> Codes(const char* text) {
    std::vector<uint8_t> codes;
    // Each capital letter maps by its distance from 'A', so "LEO" gives 0x8B, 0x84, 0x8E. Only A-Z
    // is meant here; any other character would land outside that range.
    for (const char* c = text; *c; ++c) codes.push_back(uint8_t(0x80 + (*c - 'A')));
    return codes;
}

// The second byte, 0xC0, is the Ä that the cases treat as typed only on German naming screens.
const std::vector<uint8_t> kKaefer = {0x8A, 0xC0, 0x85, 0x84, 0x91};  // KÄFER
const std::vector<uint8_t> kSpanishU = {0x8B, 0x94, 0xCD};           // LUÙ: no letter of English, French or German

SaveName Player(const char* name) { return Named(SaveName::Of::Player, Codes(name)); }
SaveName Rival(const char* name) { return Named(SaveName::Of::Rival, Codes(name)); }
// With playersOwn cleared, the name counts as given in the member's own game, and the cases expect
// GuessLanguage to skip it.
SaveName Traded(SaveName name) {
    name.playersOwn = false;
    return name;
}

TEST(LanguageGuess, TheNamesTellTheLanguageOrLeaveItAGuess) {
    using L = Language;
    constexpr game::LanguageSet kEnglish = game::SetOf(L::English), kFrench = game::SetOf(L::French),
                                kGerman = game::SetOf(L::German), kSpanish = game::SetOf(L::Spanish),
                                kItalian = game::SetOf(L::Italian);
    // The set Alike() reports when no name narrows the languages.
    constexpr game::LanguageSet kEvery = kEnglish | kFrench | kGerman | kSpanish | kItalian;
    // LEO is written alike in every language, so in the cases beside it the species name alone
    // decides.
    const SaveName leo = Player("LEO");  // offered by no naming screen
    struct Case {
        const char* what;
        std::vector<SaveName> names;
        save::SaveLanguage language;
        // Where several languages fit, the cases expect the first of them in the order English,
        // French, German, Spanish, Italian, with the basis Guess; Names comes only when one
        // language remains. A letter only some languages type outweighs species names, so GLURAK
        // beside Ù still gives Spanish or Italian. Between species names the count decides: one
        // GLURAK against one DRACAUFEU leaves French or German, and two against one gives German.
        game::LanguageSet alike;
    } cases[] = {
        {"no names", {}, {L::English, LanguageBasis::Guess}, kEvery},
        {"names any game writes alike", {leo, NotNicknamed(kPikachu, L::German)}, {L::English, LanguageBasis::Guess}, kEvery},
        {"GLURAK", {leo, NotNicknamed(kCharizard, L::German)}, {L::German, LanguageBasis::Names}, kGerman},
        {"DRACAUFEU", {leo, NotNicknamed(kCharizard, L::French)}, {L::French, LanguageBasis::Names}, kFrench},
        {"CHARIZARD: English, Spanish or Italian", {NotNicknamed(kCharizard, L::English)}, {L::English, LanguageBasis::Guess},
         kEnglish | kSpanish | kItalian},
        {"Ä, which only German players type", {Named(SaveName::Of::Nickname, kKaefer)}, {L::German, LanguageBasis::Names}, kGerman},
        {"Ä in the player's name", {Named(SaveName::Of::Player, kKaefer)}, {L::German, LanguageBasis::Names}, kGerman},
        {"Ù: Spanish or Italian", {Named(SaveName::Of::Rival, kSpanishU)}, {L::Spanish, LanguageBasis::Guess}, kSpanish | kItalian},
        {"GLURAK beside Ù", {NotNicknamed(kCharizard, L::German), Named(SaveName::Of::Rival, kSpanishU)},
         {L::Spanish, LanguageBasis::Guess}, kSpanish | kItalian},
        {"GLURAK beside DRACAUFEU", {NotNicknamed(kCharizard, L::German), NotNicknamed(kCharizard, L::French)},
         {L::French, LanguageBasis::Guess}, kFrench | kGerman},
        {"two GLURAK beside one DRACAUFEU",
         {NotNicknamed(kCharizard, L::German), NotNicknamed(kCharizard, L::German), NotNicknamed(kCharizard, L::French)},
         {L::German, LanguageBasis::Names}, kGerman},
        // The names the naming screens offer.
        {"ROJO and AZUL, the Spanish games' own", {Player("ROJO"), Rival("AZUL")}, {L::Spanish, LanguageBasis::Names}, kSpanish},
        {"SACHA and REGIS, the French games' own", {Player("SACHA"), Rival("REGIS")}, {L::French, LanguageBasis::Names}, kFrench},
        {"ROT and BLAU, the German games' own", {Player("ROT"), Rival("BLAU")}, {L::German, LanguageBasis::Names}, kGerman},
        {"RED and BLUE: English or French", {Player("RED"), Rival("BLUE")}, {L::English, LanguageBasis::Guess}, kEnglish | kFrench},
        {"ASH and GARY: English, German or Spanish", {Player("ASH"), Rival("GARY")}, {L::English, LanguageBasis::Guess},
         kEnglish | kGerman | kSpanish},
        {"YELLOW and BLUE: English or French", {Player("YELLOW"), Rival("BLUE")}, {L::English, LanguageBasis::Guess},
         kEnglish | kFrench},
        {"ASH and GARY beside GLURAK", {Player("ASH"), Rival("GARY"), NotNicknamed(kCharizard, L::German)},
         {L::German, LanguageBasis::Names}, kGerman},
        {"YELLOW and BLUE beside PIKACHU, English Yellow's first save: English or French",
         {Player("YELLOW"), Rival("BLUE"), NotNicknamed(kPikachu, L::English)}, {L::English, LanguageBasis::Guess},
         kEnglish | kFrench},
        {"SACHA and REGIS beside BULBIZARRE, the French games' first save",
         {Player("SACHA"), Rival("REGIS"), NotNicknamed(kBulbasaur, L::French)}, {L::French, LanguageBasis::Names}, kFrench},
        {"ROJO and AZUL beside BULBASAUR, the Spanish games' first save",
         {Player("ROJO"), Rival("AZUL"), NotNicknamed(kBulbasaur, L::Spanish)}, {L::Spanish, LanguageBasis::Names}, kSpanish},
        {"ROT and BLAU beside BISASAM, the German games' first save",
         {Player("ROT"), Rival("BLAU"), NotNicknamed(kBulbasaur, L::German)}, {L::German, LanguageBasis::Names}, kGerman},
        {"RED and BLUE beside CHARIZARD", {Player("RED"), Rival("BLUE"), NotNicknamed(kCharizard, L::English)},
         {L::English, LanguageBasis::Names}, kEnglish},
        // A traded member's names were given in its own game.
        {"a traded KÄFER", {leo, Traded(Named(SaveName::Of::Nickname, kKaefer))}, {L::English, LanguageBasis::Guess}, kEvery},
        {"RED and BLUE beside a traded GLURAK and a traded BULBIZARRE",
         {Player("RED"), Rival("BLUE"), Traded(NotNicknamed(kCharizard, L::German)),
          Traded(NotNicknamed(kBulbasaur, L::French))},
         {L::English, LanguageBasis::Guess}, kEnglish | kFrench},
    };
    // Alike() is checked apart from the pick, since different sets can lead to the same language,
    // e.g. English or French against all five.
    for (const Case& c : cases) {
        const save::SaveLanguage guessed = save::GuessLanguage(c.names);
        EXPECT_EQ(guessed, c.language) << c.what;
        EXPECT_EQ(guessed.Alike(), c.alike) << c.what;
    }
}

// A species' name counts only as the nickname of a member of that species;
// a name without an end mark, which the game does not show as a name, not at all.
TEST(LanguageGuess, OnlyANicknameOfItsOwnSpeciesAndAWholeNameCount) {
    // The bytes spell GLURAK, but as an original trainer's name they are not counted.
    SaveName otName = NotNicknamed(kCharizard, Language::German);
    otName.of = SaveName::Of::OtName;
    // The bytes still spell CHARIZARD's German name, but the member is a PIKACHU, so the name is
    // taken as one the player chose.
    SaveName otherSpecies = NotNicknamed(kCharizard, Language::German);
    otherSpecies.species = kPikachu;
    // Every byte becomes 0xC0, the Ä that would otherwise mark German, so only the missing end
    // mark keeps the name from counting.
    SaveName endless = Named(SaveName::Of::Nickname, kKaefer);
    endless.bytes.fill(0xC0);
    // Each name alone must leave the default, English as a Guess.
    for (const SaveName& name : {otName, otherSpecies, endless})
        EXPECT_EQ(save::GuessLanguage(std::vector{name}), (save::SaveLanguage{Language::English, LanguageBasis::Guess}));
}

}  // namespace language_guess_test
