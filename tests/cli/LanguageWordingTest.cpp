// What quorvane-save says of a save's language in process: the letters a
// name is refused for and the language that lacks them, whether that
// language was guessed, the findings of letters the naming screen does not
// offer, an edit document in another language than the save's, and the
// counts of a Japanese save's layout in the findings.
#include <gtest/gtest.h>

#include "cli/BadInput.h"
#include "cli/EditRun.h"
#include "cli/FindingText.h"
#include "cli/KeyValueEdits.h"
#include "cli/LanguageWords.h"
#include "cli/RefusalText.h"
#include "save/DocumentFindings.h"
#include "support/JapaneseSoundSave.h"
#include "support/SoundSave.h"

namespace {

using game::Language;
using Lines = std::vector<std::string>;

cli::SaveFile Loaded(const std::vector<uint8_t>& bytes) {
    cli::SaveFile save{save::SaveDocument{}, {}};
    EXPECT_TRUE(save::TakesImage(save.document.LoadBytes(bytes, "red.sav").verdict));
    return save;
}

// What an edit of save answers: its lines, or its one refusal line.
Lines Answer(cli::SaveFile& save, const cli::Json& edits) {
    try {
        const cli::EditLines lines = cli::EditAndList(save, edits);
        Lines all = cli::LinesOf(lines.changes);
        all.insert(all.end(), lines.notTaken.begin(), lines.notTaken.end());
        return all;
    } catch (const cli::BadInput& refused) {
        return {cli::RefusalLine(refused)};
    } catch (const save::Refusal& refused) {
        return {cli::RefusalLine(refused)};
    }
}

Lines Set(cli::SaveFile save, const std::vector<std::string>& assignments) {
    return Answer(save, cli::EditsOfAssignments(assignments));
}

// A letter refused names the language whose games' names lack it, and says
// when that language is a guess the user can correct.
TEST(LanguageWording, ALetterRefusedNamesTheLanguageThatLacksIt) {
    const std::string allowed = " refused: allowed 1 to 10 characters of the games' characters (";
    EXPECT_EQ(Set(Loaded(fixture::SoundSaveOfLanguage("german")), {"party.1.nickname=PIÑA"}),
              Lines{"quorvane-save: party.1.nickname=PIÑA" + allowed + "the German games' names hold no Ñ), or a code as <0xNN>"});
    EXPECT_EQ(Set(Loaded(fixture::SoundSave()), {"party.1.nickname=KÄFER"}),
              Lines{"quorvane-save: party.1.nickname=KÄFER" + allowed +
                    "the English games' names hold no Ä; English was guessed from the save's names: --language sets it), "
                    "or a code as <0xNN>"});
    EXPECT_EQ(Set(Loaded(fixture::japanese::SoundSave()), {"trainer.rival=ゲーリーG"}),
              Lines{"quorvane-save: trainer.rival=ゲーリーG refused: allowed 1 to 5 characters of the games' characters (the "
                    "Japanese games' names hold no G), or a code as <0xNN>"});
}

TEST(LanguageWording, TheSavesLanguageAndWhatItsLayoutAllows) {
    EXPECT_EQ(cli::LanguageSaid({Language::German, save::LanguageBasis::Names}), "German");
    EXPECT_EQ(cli::LanguageSaid({Language::Japanese, save::LanguageBasis::Layout}), "Japanese");
    EXPECT_EQ(cli::LanguageSaid({Language::Italian, save::LanguageBasis::Given}), "Italian");
    EXPECT_EQ(cli::LanguageSaid({Language::English, save::LanguageBasis::Guess}),
              "English, guessed from its names; --language sets it");
    EXPECT_EQ(cli::LanguagesOfLayout(save::kInternational, "red.sav"),
              "en, fr, de, es or it (red.sav is laid out as the games of those languages lay theirs out)");
    EXPECT_EQ(cli::LanguagesOfLayout(save::kJapanese, "aka.sav"),
              "ja (aka.sav is laid out as the Japanese games lay their saves out)");
}

// ßç in a German save: neither does its naming screen offer; Ä it does.
TEST(LanguageWording, LettersTheNamingScreenDoesNotOfferAreInformation) {
    std::vector<uint8_t> image = fixture::SoundSaveOfLanguage("german");
    fixture::PutPartyNickname(image, 0, {0x8A, 0xC0, 0xBE, 0xBF});
    fixture::SealMainData(image);
    const cli::SaveFile german = Loaded(image);
    const std::vector<save::Finding> findings = save::FindingsOf(german.document);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(cli::WhatText(findings[0], german.document), "holds ß and ç, which the naming screen of the German games does not offer");
    EXPECT_EQ(cli::GameDoesText(findings[0], german.document), "the game shows and keeps them");
    fixture::PutPartyNickname(image, 0, {0x8A, 0xC0, 0xBE});
    fixture::SealMainData(image);
    const cli::SaveFile one = Loaded(image);
    EXPECT_EQ(cli::GameDoesText(save::FindingsOf(one.document).at(0), one.document), "the game shows and keeps it");
}

// A Japanese save's findings count by its layout: names of 5, boxes 1 to 8.
TEST(LanguageWording, FindingsCountByTheSavesLayout) {
    const cli::SaveFile japanese = Loaded(fixture::japanese::SoundSave());
    const cli::SaveFile international = Loaded(fixture::SoundSave());
    const save::Finding noEnd{"party.1.nickname", save::FindingKind::NoEndInName};
    const save::Finding brokenBox{"boxes.current", save::FindingKind::CurrentBoxBroken, {9}};
    EXPECT_EQ(cli::WhatText(noEnd, japanese.document), "no end mark after 1 to 5 characters");
    EXPECT_EQ(cli::WhatText(noEnd, international.document), "no end mark after 1 to 10 characters");
    EXPECT_EQ(cli::WhatText(brokenBox, japanese.document), "box number 9 above 7");
    EXPECT_EQ(cli::WhatText(brokenBox, international.document), "box number 9 above 11");
    const save::Finding types{"party.1", save::FindingKind::TypesNotOfSpecies, {0x00, 0x00, 0x16, 0x03}};
    EXPECT_EQ(cli::WhatText(types, japanese.document), "types ノーマル, not its species' くさ　/どく　");
}

// A document whose language is not the save's says so in one line: read in
// its own language, and the save with it unless the user named the save's.
TEST(LanguageWording, ADocumentOfAnotherLanguageSaysSo) {
    const cli::Json edits = {{"language", "de"}, {"bag", {{"TRANK", 7}}}};
    cli::SaveFile guessed = Loaded(fixture::SoundSave());
    EXPECT_EQ(Answer(guessed, edits),
              (Lines{"bag.TRANK: 5 -> 7", "quorvane-save: language=de: the document names things as the German games do, "
                                          "and red.sav is read as a save of them (its names suggested English; --language "
                                          "says otherwise)"}));
    cli::SaveFile given = Loaded(fixture::SoundSave());
    ASSERT_TRUE(given.document.SetLanguage(Language::French));
    EXPECT_EQ(Answer(given, edits),
              (Lines{"bag.POTION: 5 -> 7", "quorvane-save: language=de: the document names things as the German games do; "
                                           "red.sav is of the French games, as --language says"}));
    cli::SaveFile same = Loaded(fixture::SoundSaveOfLanguage("german"));
    EXPECT_EQ(Answer(same, edits), Lines{"bag.TRANK: 5 -> 7"});
}

}  // namespace
