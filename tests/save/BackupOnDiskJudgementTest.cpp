// A backup on disk is read and judged whole: what it holds (its trainer and
// party, for every front end to list) and what the game makes of it, torn
// or not as its name says; one that cannot be read is never taken.
#include <gtest/gtest.h>

#include "save/BackupJudgement.h"
#include "save/NameText.h"
#include "support/SoundSave.h"
#include "support/TempFolder.h"

namespace {

using save::BackupVerdict;

class BackupOnDiskJudgementTest : public testing::Test {
protected:
    // Each backup made a second after the one before, so none is put over another.
    file::Backup Kept(const std::vector<uint8_t>& bytes, bool torn = false) {
        const std::string name = "2025-03-14T09-26-" + std::to_string(10 + kept++) + ".123456Z" +
                                 std::string(torn ? "-torn" : "") + ".sav";
        folder.Put(name, bytes);
        return {name, folder.PathOf(name), {}, bytes.size(), torn};
    }
    TempFolder folder;
    int kept = 0;
};

TEST_F(BackupOnDiskJudgementTest, ASoundSaveHoldsItsTrainerAndPartyAndTheGameTakesIt) {
    const save::BackupJudgement judged = save::JudgeBackup(Kept(fixture::SoundSave()), fixture::SoundSave());
    EXPECT_EQ(judged.verdict, BackupVerdict::GameTakes);
    EXPECT_TRUE(save::RestoredUnnamed(judged));
    ASSERT_TRUE(judged.document.IsLoaded());
    EXPECT_EQ(save::NameText(judged.document.GetTrainer().name), "ASH");
    const std::vector<save::Member> party = judged.document.GetParty();
    ASSERT_EQ(party.size(), 1u);
    EXPECT_EQ(party[0].record.species, 0x99);
    EXPECT_EQ(party[0].record.level, 5);
}

TEST_F(BackupOnDiskJudgementTest, DamagedTornNoSaveAndAGoneFileAreNeverTakenUnnamed) {
    std::vector<uint8_t> damaged = fixture::SoundSave();
    damaged[0x2700] ^= 0x01;
    file::Backup gone = Kept(fixture::SoundSave());
    gone.path += ".gone";
    const struct {
        const char* what;
        file::Backup backup;
        BackupVerdict verdict;
    } cases[] = {
        {"main data changed after its checksum", Kept(damaged), BackupVerdict::ChecksumRefused},
        {"torn", Kept(fixture::SoundSave(), true), BackupVerdict::Torn},
        {"100 bytes", Kept(std::vector<uint8_t>(100, 0x50)), BackupVerdict::NoSave},
        {"gone", gone, BackupVerdict::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const save::BackupJudgement judged = save::JudgeBackup(c.backup, fixture::SoundSave());
        EXPECT_EQ(judged.verdict, c.verdict);
        EXPECT_FALSE(save::RestoredUnnamed(judged));
    }
    // Torn bytes still hold the save they were, for the list to show.
    EXPECT_TRUE(save::JudgeBackup(Kept(fixture::SoundSave(), true), fixture::SoundSave()).document.IsLoaded());
}

}  // namespace
