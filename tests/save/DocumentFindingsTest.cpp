// A document's findings: its bytes' as the game reads them, and the names
// its players could not have typed, in the language of its games.
#include "save/DocumentFindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/JapaneseSoundSave.h"
#include "support/LoadedDocument.h"
#include "support/SoundSave.h"

// Named, not anonymous: the tests compile as one source.
namespace document_findings_test {

using game::Language;
using save::FindingKind;
using Bytes = std::vector<uint8_t>;

constexpr size_t kFirstNickname = 0x307E;

std::vector<save::Finding> OfKind(const std::vector<save::Finding>& all, FindingKind kind) {
    std::vector<save::Finding> found;
    std::copy_if(all.begin(), all.end(), std::back_inserter(found), [&](const save::Finding& f) { return f.kind == kind; });
    return found;
}

// The sound save, its first member nicknamed with bytes.
Bytes Nicknamed(const Bytes& nickname) {
    Bytes image = fixture::SoundSave();
    std::copy(nickname.begin(), nickname.end(), image.begin() + kFirstNickname);
    fixture::SealMainData(image);
    return image;
}

// KÄßßE: the German naming screen types Ä, no naming screen ß, the French
// one neither.
TEST(DocumentFindings, NameTheLettersItsLanguagesNamingScreenDoesNotTypeAsInformation) {
    save::SaveDocument d = fixture::Loaded(Nicknamed({0x8A, 0xC0, 0xBE, 0xBE, 0x84, 0x50}));
    ASSERT_EQ(d.GameLanguage().language, Language::German);
    const std::vector<save::Finding> german = save::FindingsOf(d);
    ASSERT_EQ(german.size(), 1u);
    EXPECT_EQ(german[0].where, "party.1.nickname");
    EXPECT_EQ(german[0].kind, FindingKind::LettersNotTyped);
    EXPECT_TRUE(save::IsInformation(german[0].kind));
    EXPECT_TRUE(save::GameAcceptsAsIs(german));
    EXPECT_EQ(save::LettersOf(german[0]), (save::LettersNotTypedIn{Language::German, {0xBE}}));
    ASSERT_TRUE(d.SetLanguage(Language::French));
    EXPECT_EQ(save::LettersOf(save::FindingsOf(d).at(0)), (save::LettersNotTypedIn{Language::French, {0xC0, 0xBE}}));
}

// A slot without its end mark holds 11 codes, and every one comes back,
// after the findings of the bytes.
TEST(DocumentFindings, CarryEveryCodeOfTheWidestSlot) {
    const Bytes eleven = {0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xE0, 0xE8, 0xF6, 0xF7, 0xF8};
    save::SaveDocument d = fixture::Loaded(Nicknamed(eleven));
    ASSERT_TRUE(d.SetLanguage(Language::English));
    const std::vector<save::Finding> all = save::FindingsOf(d);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].kind, FindingKind::NoEndInName);
    EXPECT_EQ(all[1].kind, FindingKind::LettersNotTyped);
    EXPECT_EQ(save::LettersOf(all[1]), (save::LettersNotTypedIn{Language::English, eleven}));
}

// The Japanese naming screen types neither を nor ヲ; the nicknames the
// game wrote, species' names, are none of them.
TEST(DocumentFindings, InAJapaneseSaveAreItsKanaNamesLetters) {
    Bytes image = fixture::japanese::SoundSave();
    const Bytes woWo = {0xDD, 0xAA, 0x50, 0x50, 0x50, 0x50};
    std::copy(woWo.begin(), woWo.end(), image.begin() + fixture::japanese::kPartyNicknames + fixture::japanese::kNameSlot);
    fixture::japanese::SealMainData(image);
    const std::vector<save::Finding> found = OfKind(save::FindingsOf(fixture::Loaded(image)), FindingKind::LettersNotTyped);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].where, "party.2.nickname");
    EXPECT_EQ(save::LettersOf(found[0]), (save::LettersNotTypedIn{Language::Japanese, {0xDD, 0xAA}}));
}

}  // namespace document_findings_test
