#include "save/SaveOnDisk.h"

#include <gtest/gtest.h>

#include "support/BackupsOnDisk.h"
#include "support/FailingFileOps.h"
#include "support/FixtureSave.h"
#include "support/ProcessHoldingFile.h"
#include "support/ScopedDataHome.h"
#include "support/TempFolder.h"

namespace {

using file::WriteOutcome;

class SaveOnDiskTest : public testing::Test {
protected:
    void SetUp() override {
        folder.Put("red.sav", loaded);
        onDisk.Loaded(loaded);
    }
    // What the game writes meanwhile: the same length, one byte else.
    void GameSaves(size_t at) {
        std::vector<uint8_t> progress = folder.Contents("red.sav");
        progress[at] ^= 0x01;
        folder.Put("red.sav", progress);
    }
    WriteOutcome Write(const std::vector<uint8_t>& image) { return onDisk.Write(path, image).outcome; }

    TempFolder folder;
    TempFolder home;
    ScopedDataHome useDataHome{home.PathOf("data")};
    const std::string path = folder.PathOf("red.sav");
    const std::vector<uint8_t> loaded = fixture::Noise(32768, 1);
    const std::vector<uint8_t> edited = fixture::Noise(32768, 2);
    const std::vector<uint8_t> editedAgain = fixture::Noise(32768, 3);
    save::SaveOnDisk onDisk;
};

TEST_F(SaveOnDiskTest, AFileAsTheEditorLastSawItIsWrittenAtOnceEveryTime) {
    EXPECT_EQ(Write(edited), WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), edited);
    EXPECT_EQ(Write(editedAgain), WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), editedAgain);
}

TEST_F(SaveOnDiskTest, AFileChangedMeanwhileIsKeptUntilTheUserWasTold) {
    GameSaves(100);
    const std::vector<uint8_t> progress = folder.Contents("red.sav");
    EXPECT_EQ(Write(edited), WriteOutcome::ChangedOnDisk);
    EXPECT_EQ(folder.Contents("red.sav"), progress);
    // Told once, the user who writes again means it.
    EXPECT_EQ(Write(edited), WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), edited);
    // From what was written on, a change is caught again.
    GameSaves(200);
    EXPECT_EQ(Write(editedAgain), WriteOutcome::ChangedOnDisk);
}

// The user was told of the game's save; the game saved once more before
// the user pressed again: that save is new to the user, so it is kept and
// told of too, and the press after that writes.
TEST_F(SaveOnDiskTest, AFileChangedAgainAfterTheWarningIsWarnedOfAgain) {
    GameSaves(100);
    EXPECT_EQ(Write(edited), WriteOutcome::ChangedOnDisk);
    GameSaves(200);
    const std::vector<uint8_t> laterProgress = folder.Contents("red.sav");

    EXPECT_EQ(Write(edited), WriteOutcome::ChangedOnDisk);
    EXPECT_EQ(folder.Contents("red.sav"), laterProgress);
    EXPECT_EQ(Write(edited), WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), edited);
}

TEST_F(SaveOnDiskTest, ALoadStartsAfresh) {
    GameSaves(100);
    EXPECT_EQ(Write(edited), WriteOutcome::ChangedOnDisk);
    onDisk.Loaded(loaded);
    EXPECT_EQ(Write(edited), WriteOutcome::ChangedOnDisk);
}

// An emulator holding the save: the first write says so, the next one
// writes; after a load, or a write, the first write says so again.
TEST_F(SaveOnDiskTest, ASaveHeldOpenIsWrittenAtTheSecondWrite) {
    ProcessHoldingFile emulator(path);

    EXPECT_EQ(Write(edited), WriteOutcome::HeldOpen);
    EXPECT_EQ(folder.Contents("red.sav"), loaded);
    EXPECT_EQ(Write(edited), WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), edited);
    EXPECT_EQ(Write(editedAgain), WriteOutcome::HeldOpen);
    onDisk.Loaded(edited);
    EXPECT_EQ(Write(editedAgain), WriteOutcome::HeldOpen);
    EXPECT_EQ(folder.Contents("red.sav"), edited);
}

// A failure that left the file a mix of old and new: what it holds is the
// editor's own doing, so the next write puts the image over it, no warning.
TEST_F(SaveOnDiskTest, AfterAWriteLeftUnfinishedTheNextOneWrites) {
    {
        // The file naming the save and the backup are written; the write
        // into the save stops half-way with the disk full, and so does
        // putting the old bytes back.
        FailingFileOps ops({{FileStep::ShortWrite, 3, ENOSPC}});
        ScopedFileOps use(ops);
        EXPECT_EQ(Write(edited), WriteOutcome::LeftUnfinished);
    }
    EXPECT_NE(folder.Contents("red.sav"), loaded);
    EXPECT_EQ(Write(edited), WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), edited);
}

// A backup that cannot be made (a read-only home, a full disk): the first
// write says so and writes nothing; the one right after it writes without a
// backup, as the terminal program's --no-backup does; the next one keeps
// its backup again, as does the first after a load.
TEST_F(SaveOnDiskTest, ABackupThatCannotBeMadeIsLeftOutByTheWriteRightAfterOnly) {
    FailingFileOps readOnlyHome(FileStep::Mkdir, FailingFileOps::kEveryCall, EACCES);
    {
        ScopedFileOps use(readOnlyHome);
        EXPECT_EQ(Write(edited), WriteOutcome::BackupImpossible);
        EXPECT_EQ(folder.Contents("red.sav"), loaded);
        EXPECT_EQ(Write(edited), WriteOutcome::Written);
        EXPECT_EQ(folder.Contents("red.sav"), edited);
        EXPECT_EQ(Write(editedAgain), WriteOutcome::BackupImpossible);
        EXPECT_EQ(folder.Contents("red.sav"), edited);
        onDisk.Loaded(edited);
        EXPECT_EQ(Write(editedAgain), WriteOutcome::BackupImpossible);
    }
    EXPECT_TRUE(BackupBytesOf(path).empty());
    EXPECT_EQ(Write(editedAgain), WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), editedAgain);
}

}  // namespace
