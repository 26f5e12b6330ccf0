#include "save/SaveOnDisk.h"

#include <gtest/gtest.h>

#include "support/FixtureSave.h"
#include "support/TempFolder.h"

namespace {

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
    file::WriteOutcome Write(const std::vector<uint8_t>& image) { return onDisk.Write(path, image); }

    TempFolder folder;
    const std::string path = folder.PathOf("red.sav");
    const std::vector<uint8_t> loaded = fixture::Noise(32768, 1);
    const std::vector<uint8_t> edited = fixture::Noise(32768, 2);
    const std::vector<uint8_t> editedAgain = fixture::Noise(32768, 3);
    save::SaveOnDisk onDisk;
};

TEST_F(SaveOnDiskTest, AFileAsTheEditorLastSawItIsWrittenAtOnceEveryTime) {
    EXPECT_EQ(Write(edited), file::WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), edited);
    EXPECT_EQ(Write(editedAgain), file::WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), editedAgain);
}

TEST_F(SaveOnDiskTest, AFileChangedMeanwhileIsKeptUntilTheUserWasTold) {
    GameSaves(100);
    const std::vector<uint8_t> progress = folder.Contents("red.sav");
    EXPECT_EQ(Write(edited), file::WriteOutcome::ChangedOnDisk);
    EXPECT_EQ(folder.Contents("red.sav"), progress);
    // Told once, the user who writes again means it.
    EXPECT_EQ(Write(edited), file::WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), edited);
    // From what was written on, a change is caught again.
    GameSaves(200);
    EXPECT_EQ(Write(editedAgain), file::WriteOutcome::ChangedOnDisk);
}

TEST_F(SaveOnDiskTest, ALoadStartsAfresh) {
    GameSaves(100);
    EXPECT_EQ(Write(edited), file::WriteOutcome::ChangedOnDisk);
    onDisk.Loaded(loaded);
    EXPECT_EQ(Write(edited), file::WriteOutcome::ChangedOnDisk);
}

}  // namespace
