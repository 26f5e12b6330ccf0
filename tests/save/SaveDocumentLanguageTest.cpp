// The language a document reads and writes its save's names in: guessed at
// each load, given by the user, and the language of the names the game
// writes for a new member.
#include "save/SaveDocument.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/FixtureSave.h"
#include "support/JapaneseSoundSave.h"
#include "support/LoadedDocument.h"

// Named, not anonymous: the tests compile as one source.
namespace save_document_language_test {

using game::Language;
using save::LanguageBasis;
using save::MemberSlot;
using save::SaveLanguage;

constexpr uint8_t kCharizard = 0xB4;

// A party of one CHARIZARD the player did not nickname in a German game.
std::vector<uint8_t> GermanSave() {
    fixture::Member glurak = fixture::OfSpecies(kCharizard);
    glurak.nickname = "GLURAK";
    return fixture::MakeSave({glurak});
}

TEST(SaveDocumentLanguage, IsGuessedAtEachLoadAndTheUsersWordWins) {
    save::SaveDocument d = fixture::Loaded(GermanSave());
    EXPECT_EQ(d.GameLanguage(), (SaveLanguage{Language::German, LanguageBasis::Names}));
    EXPECT_TRUE(d.SetLanguage(Language::French));
    EXPECT_EQ(d.GameLanguage(), (SaveLanguage{Language::French, LanguageBasis::Given}));
    // An international save is no Japanese one, whatever the user says.
    EXPECT_FALSE(d.SetLanguage(Language::Japanese));
    EXPECT_EQ(d.GameLanguage(), (SaveLanguage{Language::French, LanguageBasis::Given}));
    d.LoadBytes(fixture::MakeSave({fixture::OfSpecies(kCharizard)}));
    EXPECT_EQ(d.GameLanguage(), (SaveLanguage{Language::English, LanguageBasis::Guess}));
}

// The languages a save may be read in are those whose games lay their saves
// out as it is laid out.
TEST(SaveDocumentLanguage, FitsTheLanguagesOfItsLayout) {
    const save::SaveDocument international = fixture::Loaded(GermanSave());
    const save::SaveDocument japanese = fixture::Loaded(fixture::japanese::SoundSave());
    for (const game::LanguageRow& row : game::kLanguages) {
        const bool isJapanese = row.language == Language::Japanese;
        EXPECT_EQ(international.FitsLanguage(row.language), !isJapanese) << row.code;
        EXPECT_EQ(japanese.FitsLanguage(row.language), isJapanese) << row.code;
    }
}

// A new member's nickname is its species' name as the game of the save's
// language writes it.
TEST(SaveDocumentLanguage, ANewMemberIsNamedInTheSavesLanguage) {
    save::SaveDocument d = fixture::Loaded(GermanSave());
    const save::NameSlot glurak = {0x86, 0x8B, 0x94, 0x91, 0x80, 0x8A, 0x50, 0x50, 0x50, 0x50, 0x50};
    EXPECT_EQ(d.NewMember(MemberSlot::Party(1), kCharizard, 36)->nickname, glurak);
    ASSERT_TRUE(d.SetLanguage(Language::French));
    const save::NameSlot dracaufeu = {0x83, 0x91, 0x80, 0x82, 0x80, 0x94, 0x85, 0x84, 0x94, 0x50, 0x50};
    EXPECT_EQ(d.NewMember(MemberSlot::Box(0, 0), kCharizard, 36)->nickname, dracaufeu);
}

// A Japanese save says its language by its layout, which no word of the
// user's changes; bytes of the other layout put in its place say theirs.
TEST(SaveDocumentLanguage, AJapaneseSaveIsJapaneseByItsLayout) {
    save::SaveDocument d = fixture::Loaded(fixture::japanese::SoundSave());
    const SaveLanguage byLayout{Language::Japanese, LanguageBasis::Layout};
    EXPECT_EQ(d.GameLanguage(), byLayout);
    EXPECT_FALSE(d.SetLanguage(Language::English));
    EXPECT_TRUE(d.SetLanguage(Language::Japanese));
    EXPECT_EQ(d.GameLanguage(), byLayout);
    ASSERT_TRUE(d.Restore(GermanSave()));
    EXPECT_EQ(d.GameLanguage(), (SaveLanguage{Language::German, LanguageBasis::Names}));
}

// In a Japanese save a new member is named as the Japanese games name it, in
// their 6-byte slot: ピカチュウ, five kana and the end mark.
TEST(SaveDocumentLanguage, ANewMemberOfAJapaneseSaveIsNamedInKanaInItsSlot) {
    namespace jp = fixture::japanese;
    const std::vector<uint8_t> loaded = jp::SoundSave();
    save::SaveDocument d = fixture::Loaded(loaded);
    const MemberSlot last = MemberSlot::Box(7, 29);
    const std::optional<save::Member> pikachu = d.NewMember(last, 0x54, 5);
    ASSERT_TRUE(pikachu);
    save::NameSlot expected;
    expected.fill(0x50);
    std::copy(jp::kPikachu.begin(), jp::kPikachu.end(), expected.begin());
    EXPECT_EQ(pikachu->nickname, expected);
    ASSERT_FALSE(d.EditMember(last, *pikachu));
    const size_t nickname = jp::BoxSlot(7) + jp::kBoxNicknames + jp::kNameSlot * 29;
    EXPECT_TRUE(std::equal(jp::kPikachu.begin(), jp::kPikachu.end(), d.Bytes().begin() + long(nickname)));
    EXPECT_EQ(d.Bytes()[nickname + jp::kNameSlot], loaded[nickname + jp::kNameSlot]) << "not a byte past the slot";
}

}  // namespace save_document_language_test
