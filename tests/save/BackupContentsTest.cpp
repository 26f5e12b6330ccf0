// What a backup holds, for every front end to list: a save with its
// trainer and party, and whether the game takes it as it is.
#include "save/BackupContents.h"

#include <gtest/gtest.h>

#include "save/NameText.h"
#include "support/SoundSave.h"
#include "support/TempFolder.h"

namespace {

using Read = save::BackupContents::Read;

class BackupContentsTest : public testing::Test {
protected:
    file::Backup Kept(const std::vector<uint8_t>& bytes, bool torn = false) {
        const std::string name = "2025-03-14T09-26-53.123456Z" + std::string(torn ? "-torn" : "") + ".sav";
        folder.Put(name, bytes);
        return {name, folder.PathOf(name), {}, bytes.size(), torn};
    }
    TempFolder folder;
};

TEST_F(BackupContentsTest, ASoundSaveHoldsItsTrainerAndPartyAndTheGameTakesIt) {
    const save::BackupContents c = save::ContentsOfBackup(Kept(fixture::SoundSave()));
    ASSERT_EQ(c.read, Read::Save);
    EXPECT_EQ(save::NameText(c.trainer.name), "ASH");
    ASSERT_EQ(c.party.size(), 1u);
    EXPECT_EQ(c.party[0].record.species, 0x99);
    EXPECT_EQ(c.party[0].record.level, 5);
    EXPECT_TRUE(c.TakenByTheGame());
}

// What the game would reject or undo is named by its place, as the
// findings name it.
TEST_F(BackupContentsTest, WhatTheGameRejectsIsNamedByItsPlace) {
    std::vector<uint8_t> damaged = fixture::SoundSave();
    damaged[0x2700] ^= 0x01;
    const save::BackupContents c = save::ContentsOfBackup(Kept(damaged));
    ASSERT_EQ(c.read, Read::Save);
    EXPECT_FALSE(c.TakenByTheGame());
    EXPECT_EQ(c.rejectedAt, std::vector<std::string>{"checksum.main"});
}

TEST_F(BackupContentsTest, TornBytesNoSaveAndAGoneFileAreNeverTaken) {
    const save::BackupContents torn = save::ContentsOfBackup(Kept(fixture::SoundSave(), true));
    EXPECT_EQ(torn.read, Read::Save);
    EXPECT_TRUE(torn.torn);
    EXPECT_FALSE(torn.TakenByTheGame());
    EXPECT_EQ(save::ContentsOfBackup(Kept(std::vector<uint8_t>(100, 0x50))).read, Read::NoSave);
    file::Backup gone = Kept(fixture::SoundSave());
    gone.path += ".gone";
    const save::BackupContents unread = save::ContentsOfBackup(gone);
    EXPECT_EQ(unread.read, Read::Unreadable);
    EXPECT_FALSE(unread.TakenByTheGame());
}

}  // namespace
