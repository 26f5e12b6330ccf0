// The backups a save is offered: its own, and where it has none, those of
// its game (the player's name and ID) kept for it under another name.
#include <gtest/gtest.h>

#include <filesystem>

#include "file/BackupFolder.h"
#include "file/SaveWrite.h"
#include "save/BackupsOfGame.h"
#include "save/SaveLayout.h"
#include "support/BackupsOnDisk.h"
#include "support/ScopedDataHome.h"
#include "support/SoundSave.h"
#include "support/TempFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The sound save (ASH, ID 4660) with other money, as a game session leaves it.
Bytes WithMoney(uint8_t money, uint16_t idFlip = 0) {
    Bytes bytes = fixture::SoundSave();
    bytes[0x25F3 + 2] = money;
    bytes[save::kInternational.playerId] ^= uint8_t(idFlip >> 8);
    bytes[save::kInternational.playerId + 1] ^= uint8_t(idFlip);
    fixture::SealMainData(bytes);
    return bytes;
}

class BackupsOfGame : public testing::Test {
protected:
    // The save at name as it was, then written once: one backup, of before.
    std::string WrittenOnce(const std::string& name, const Bytes& before, const Bytes& after) {
        folder.Put(name, before);
        EXPECT_EQ(file::WriteSave(folder.PathOf(name), after).outcome, file::WriteOutcome::Written);
        return file::ResolvedSavePath(folder.PathOf(name));
    }

    void Rename(const std::string& from, const std::string& to) {
        std::filesystem::rename(folder.PathOf(from), folder.PathOf(to));
    }

    TempFolder folder;
    TempFolder home;
    ScopedDataHome useDataHome{home.PathOf("data")};
};

TEST_F(BackupsOfGame, ARenamedSaveIsOfferedTheBackupsOfItsGameKeptUnderItsOldNameAndNoOtherGames) {
    const std::string a = WrittenOnce("a.sav", WithMoney(0x10), WithMoney(0x20));
    WrittenOnce("gary.sav", WithMoney(0x30, 0x0101), WithMoney(0x40, 0x0101));
    Rename("a.sav", "b.sav");

    const save::SaveBackups offered = save::BackupsOfSave(folder.PathOf("b.sav"));
    ASSERT_FALSE(offered.list.error.has_value());
    ASSERT_EQ(offered.list.backups.size(), 1u);
    EXPECT_EQ(BytesOfFile(offered.list.backups[0].path), WithMoney(0x10));
    EXPECT_EQ(offered.keptFor, std::vector<std::string>{a});
    ASSERT_TRUE(offered.game.has_value());
    EXPECT_EQ(offered.game->id, 4660);
}

TEST_F(BackupsOfGame, ASaveWithBackupsOfItsOwnIsOfferedThoseAlone) {
    WrittenOnce("a.sav", WithMoney(0x10), WithMoney(0x20));
    Rename("a.sav", "b.sav");
    ASSERT_EQ(file::WriteSave(folder.PathOf("b.sav"), WithMoney(0x50)).outcome, file::WriteOutcome::Written);

    const save::SaveBackups offered = save::BackupsOfSave(folder.PathOf("b.sav"));
    ASSERT_EQ(offered.list.backups.size(), 1u);
    EXPECT_EQ(BytesOfFile(offered.list.backups[0].path), WithMoney(0x20));
    EXPECT_TRUE(offered.keptFor.empty());
    EXPECT_FALSE(offered.game.has_value());
}

TEST_F(BackupsOfGame, ASaveOfAGameNoBackupIsOfIsOfferedNone) {
    WrittenOnce("a.sav", WithMoney(0x10), WithMoney(0x20));
    folder.Put("gary.sav", WithMoney(0x10, 0x0101));

    const save::SaveBackups offered = save::BackupsOfSave(folder.PathOf("gary.sav"));
    EXPECT_TRUE(offered.list.backups.empty());
    EXPECT_FALSE(offered.game.has_value());
}

}  // namespace
