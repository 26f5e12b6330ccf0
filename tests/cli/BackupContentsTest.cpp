// What `backups` and `restore` say of a backup, for each judgement the
// model gives: the game's verdict in this program's words, and why an
// unnamed restore passes over it.
#include "cli/BackupContents.h"

#include <gtest/gtest.h>

#include "save/SaveLayout.h"
#include "support/JapaneseSoundSave.h"
#include "support/SoundSave.h"

namespace {

using Bytes = std::vector<uint8_t>;

const char* const kHolds = "ASH, play time 12:34:56; party: BULBASAUR 5";

TEST(BackupContents, EachVerdictInWordsAndWhyAnUnnamedRestorePassesOverIt) {
    Bytes staleBank = fixture::SoundSave();
    staleBank[0x4016] ^= 0x01;
    Bytes mainRefused = fixture::SoundSave();
    mainRefused[save::kInternational.checksumByte] ^= 0xFF;
    Bytes otherId = fixture::SoundSave();
    otherId[save::kInternational.playerId] = 0x10, otherId[save::kInternational.playerId + 1] = 0x92;  // 4242
    fixture::SealMainData(otherId);
    const struct {
        const char* what;
        Bytes bytes;
        bool torn;
        std::string verdict;
        std::string whySkipped;
        std::string summary;
    } cases[] = {
        {"taken", fixture::SoundSave(), false, "the game takes it", "", kHolds},
        {"stale box checksums", staleBank, false, "the game takes it (information: checksum.bank2, checksum.box1)", "",
         kHolds},
        {"torn", fixture::SoundSave(), true, "torn: a write of the save did not finish",
         "torn: a write of the save did not finish", kHolds},
        {"its checksum refused", mainRefused, false, "the game refuses it: its checksum does not match its data",
         "the game refuses it: its checksum does not match its data", kHolds},
        {"blank", Bytes(32768, 0xFF), false, "the game refuses it: no game was saved in it yet (every byte alike)",
         "the game refuses it: no game was saved in it yet (every byte alike)", ""},
        {"no save", Bytes(100, 0), false, "no save of these games", "no save of these games", ""},
        {"another game", otherId, false, "the game takes it", "a save of ASH (ID 4242), not of ASH (ID 4660) as red.sav holds",
         "ASH, play time 12:34:56; party: BULBASAUR 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const cli::BackupContents contents =
            cli::ContentsOf(save::JudgeBackupBytes(c.bytes, c.torn, fixture::SoundSave()), "red.sav");
        EXPECT_EQ(contents.verdict, c.verdict);
        EXPECT_EQ(contents.restoredUnnamed, c.whySkipped.empty());
        EXPECT_EQ(contents.whySkipped, c.whySkipped);
        EXPECT_EQ(contents.summary, c.summary);
    }
}

// A backup of a Japanese save is a save the game takes, in its own layout,
// and its names are the Japanese games', whatever language is asked for.
TEST(BackupContents, ABackupOfAJapaneseSaveIsASaveTheGameTakes) {
    const Bytes japanese = fixture::japanese::SoundSave();
    for (const std::optional<game::Language> given : {std::optional<game::Language>(), std::optional(game::Language::English)}) {
        const cli::BackupContents contents =
            cli::ContentsOf(save::JudgeBackupBytes(japanese, false, japanese), "red.sav", given);
        EXPECT_EQ(contents.verdict, "the game takes it");
        EXPECT_TRUE(contents.restoredUnnamed);
        EXPECT_EQ(contents.summary, "サトシ, play time 3:25:40; party: フシギダネ 5, ピカチュウ 5");
    }
}

// A backup's names in the language given, which its bytes alone cannot tell.
TEST(BackupContents, NamesItsHoldingsInTheLanguageGiven) {
    Bytes charizard = fixture::SoundSave();
    charizard[0x2F2D] = charizard[0x2F34] = 0xB4;
    fixture::SealMainData(charizard);
    EXPECT_EQ(cli::ContentsOf(save::JudgeBackupBytes(charizard, false, charizard), "red.sav", game::Language::German).summary,
              "ASH, play time 12:34:56; party: GLURAK 5");
    EXPECT_EQ(cli::ContentsOf(save::JudgeBackupBytes(charizard, false, charizard), "red.sav").summary,
              "ASH, play time 12:34:56; party: CHARIZARD 5");
}

}  // namespace
