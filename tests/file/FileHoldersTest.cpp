#include "file/FileHolders.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file/SaveWrite.h"
#include "support/BackupsOnDisk.h"
#include "support/FixtureSave.h"
#include "support/ProcessHoldingFile.h"
#include "support/SameBytes.h"
#include "support/ScopedDataHome.h"
#include "support/TempFolder.h"

namespace {

using file::WriteOutcome;

class FileHoldersTest : public testing::Test {
protected:
    void SetUp() override { folder.Put("red.sav", original); }
    struct stat Identity() const {
        struct stat info {};
        if (stat(save.c_str(), &info) != 0) ADD_FAILURE() << "cannot look at " << save;
        return info;
    }

    TempFolder folder;
    TempFolder home;
    ScopedDataHome useDataHome{home.PathOf("data")};
    const std::string save = folder.PathOf("red.sav");
    const std::vector<uint8_t> original = fixture::Noise(32768, 1);
    const std::vector<uint8_t> edited = fixture::Noise(32768, 2);
};

TEST_F(FileHoldersTest, AnotherProgramHoldingTheSaveIsFoundByItsIdAndName) {
    ProcessHoldingFile emulator(save);

    const std::vector<file::FileHolder> holders = file::OtherProcessesHolding(Identity().st_dev, Identity().st_ino);

    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders[0].pid, emulator.Pid());
    EXPECT_EQ(holders[0].program, "sleep");
}

// Another Quorvane that has the save open is waiting for its turn to write
// it, and writes after this write, on what it wrote: no reason to refuse.
// An emulator beside it still is one.
TEST_F(FileHoldersTest, AnotherQuorvaneHoldingTheSaveWaitsItsTurnAndAnEmulatorStillRefuses) {
    const std::string quorvane = folder.PathOf("quorvane-save");
    std::filesystem::create_symlink("/bin/sleep", quorvane);
    {
        ProcessHoldingFile waiting(save, quorvane);

        EXPECT_EQ(file::WriteSave(save, edited).outcome, WriteOutcome::Written);

        ProcessHoldingFile emulator(save);
        const file::SaveWriteResult refused = file::WriteSave(save, original);
        EXPECT_EQ(refused.outcome, WriteOutcome::HeldOpen);
        ASSERT_EQ(refused.holders.size(), 1u);
        EXPECT_EQ(refused.holders[0].pid, emulator.Pid());
    }
    EXPECT_TRUE(SameBytes(folder.Contents("red.sav"), edited));
}

// Our own descriptors are the write's own, and a file of the same name in
// another folder is another file.
TEST_F(FileHoldersTest, OurOwnDescriptorsAndOtherFilesDoNotCount) {
    ASSERT_TRUE(std::filesystem::create_directory(folder.PathOf("other")));
    folder.Put("other/red.sav", original);
    ProcessHoldingFile otherFile(folder.PathOf("other/red.sav"));
    const int ours = open(save.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(ours, 0);

    EXPECT_TRUE(file::OtherProcessesHolding(Identity().st_dev, Identity().st_ino).empty());

    close(ours);
}

// The first write names who holds the save and writes nothing; told so,
// the user (or --force) writes.
TEST_F(FileHoldersTest, ASaveHeldOpenIsWrittenOnlyWhenTheCallerSaysSo) {
    ProcessHoldingFile emulator(save);

    const file::SaveWriteResult refused = file::WriteSave(save, edited);

    EXPECT_EQ(refused.outcome, WriteOutcome::HeldOpen);
    ASSERT_EQ(refused.holders.size(), 1u);
    EXPECT_EQ(refused.holders[0].pid, emulator.Pid());
    EXPECT_EQ(refused.holders[0].program, "sleep");
    EXPECT_TRUE(SameBytes(folder.Contents("red.sav"), original));
    EXPECT_TRUE(BackupBytesOf(save).empty());

    file::SaveWriteOptions forced;
    forced.refuseWhenHeldOpen = false;
    EXPECT_EQ(file::WriteSave(save, edited, forced).outcome, WriteOutcome::Written);
    EXPECT_TRUE(SameBytes(folder.Contents("red.sav"), edited));
}

}  // namespace
