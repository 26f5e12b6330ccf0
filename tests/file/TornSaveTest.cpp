// A write cut off half-way leaves the save torn; the note of that write is
// found by the file, whichever name it is loaded by, and tells the three
// states apart; the warning stays until a write finishes, and the bytes
// from before the tear stay among the backups.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "file/Backups.h"
#include "file/SaveWrite.h"
#include "support/BackupsOnDisk.h"
#include "support/FailingFileOps.h"
#include "support/FixtureSave.h"
#include "support/SameBytes.h"
#include "support/ScopedDataHome.h"
#include "support/TempFolder.h"

namespace {

using file::WriteOutcome;

class TornSave : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(home.PathOf("data"));
        folder.Put("red.sav", before);
        ASSERT_EQ(link(save.c_str(), other.c_str()), 0);
    }
    static std::vector<uint8_t> Version(uint32_t n) { return fixture::Noise(32768, 200 + n); }
    // The write of after through path runs until half its bytes are in and
    // the disk is full, and putting the old bytes back fails too.
    void TearBy(const std::string& path, const std::vector<uint8_t>& after) {
        FailingFileOps ops({{FileStep::ShortWrite, 3, ENOSPC}});
        ScopedFileOps use(ops);
        ASSERT_EQ(file::WriteSave(path, after).outcome, WriteOutcome::LeftUnfinished);
    }
    std::vector<uint8_t> Torn() const { return folder.Contents("red.sav"); }

    TempFolder folder;
    TempFolder home;
    ScopedDataHome useDataHome{home.PathOf("data")};
    const std::string save = folder.PathOf("red.sav");
    // A second name of the same file, as an emulator's copy made by a hard link.
    const std::string other = folder.PathOf("emulator-red.sav");
    const std::vector<uint8_t> before = Version(0);
    const std::vector<uint8_t> after = Version(1);
};

TEST_F(TornSave, IsFoundThroughEitherNameWithTheBytesFromBeforeTheTear) {
    TearBy(save, after);
    ASSERT_NE(Torn(), before);
    ASSERT_NE(Torn(), after);

    for (const std::string& name : {other, save}) {
        SCOPED_TRACE(name);
        const std::optional<file::UnfinishedWrite> unfinished = LastWriteUnfinishedAt(name, Torn());
        ASSERT_TRUE(unfinished.has_value());
        EXPECT_TRUE(SameBytes(BytesOfFile(unfinished->backup), before));
        // The backups of either name are that save's, the note's among them.
        const file::BackupList list = file::ListBackups(name);
        ASSERT_EQ(list.backups.size(), 1u);
        EXPECT_EQ(list.backups.front().path, unfinished->backup);
        EXPECT_FALSE(list.backups.front().torn);
    }
    // Loaded again, the warning stays.
    EXPECT_TRUE(LastWriteUnfinishedAt(other, Torn()).has_value());
}

// What the save holds tells the state of its last write: the bytes before
// (it never reached the save) or after (it finished) end the note without
// a word; anything else is torn.
TEST_F(TornSave, TheBytesBeforeOrAfterEndTheNoteAnythingElseIsTorn) {
    const struct {
        const char* what;
        std::vector<uint8_t> holds;
        bool torn;
    } cases[] = {{"the bytes before", before, false},
                 {"the bytes after", after, false},
                 {"half and half", {}, true},
                 {"another save", Version(9), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(home.PathOf("data"));
        std::filesystem::create_directory(home.PathOf("data"));
        folder.Put("red.sav", before);
        TearBy(save, after);
        if (!c.holds.empty()) folder.Put("red.sav", c.holds);
        EXPECT_EQ(LastWriteUnfinishedAt(other, Torn()).has_value(), c.torn);
        EXPECT_EQ(WriteUnderWayNoted(save), c.torn);
        // The backup the note held is a backup as any other.
        EXPECT_EQ(BackupBytesOf(save), std::vector<std::vector<uint8_t>>{before});
    }
}

// A card mounted elsewhere: the save is another file now, and the path its
// backup folder names leads nowhere. The note is found by the save's bytes,
// a mix of those before and after the write; a copy of them whose original
// is still where the folder says belongs to that original.
TEST_F(TornSave, OnACardMountedElsewhereTheNoteIsFoundByTheBytes) {
    TearBy(save, after);
    const std::vector<uint8_t> torn = Torn();
    std::filesystem::create_directory(folder.PathOf("elsewhere"));
    folder.Put("elsewhere/red.sav", torn);
    const std::string moved = folder.PathOf("elsewhere/red.sav");
    EXPECT_FALSE(LastWriteUnfinishedAt(moved, torn).has_value());

    std::filesystem::remove(save);
    std::filesystem::remove(other);
    const std::optional<file::UnfinishedWrite> unfinished = LastWriteUnfinishedAt(moved, torn);
    ASSERT_TRUE(unfinished.has_value());
    EXPECT_TRUE(SameBytes(BytesOfFile(unfinished->backup), before));
    EXPECT_EQ(BackupBytesOf(moved), std::vector<std::vector<uint8_t>>{before});
    // Bytes of no write of it are no mix.
    folder.Put("elsewhere/red.sav", Version(9));
    EXPECT_FALSE(LastWriteUnfinishedAt(moved, Version(9)).has_value());
}

// A card plugged in again, on a file system that gives inode numbers anew
// at each mount (FAT, FUSE): another save beside the torn one may now have
// the number the torn one had. It is not taken for the torn one, whose
// note stays; the torn one, under its own name and a new number, is found
// by its bytes.
TEST_F(TornSave, WhereNumbersAreGivenAnewAnotherSaveWithTheNumberIsNotTheTornOne) {
    TearBy(save, after);
    const std::vector<uint8_t> torn = Torn();
    struct stat info {};
    ASSERT_EQ(stat(save.c_str(), &info), 0);
    const file::FileIdentity noted = file::IdentityOf(info), given{noted.device, noted.inode + 1000};
    folder.Put("blue.sav", Version(9));
    const std::vector<uint8_t> blueBytes = Version(9);
    const file::SaveSeen blue{file::ResolvedSavePath(folder.PathOf("blue.sav")), noted, blueBytes, false};

    EXPECT_TRUE(file::NotesOfSave(blue).empty());
    EXPECT_FALSE(file::LastWriteUnfinished(blue).has_value());
    EXPECT_TRUE(WriteUnderWayNoted(save));

    const std::optional<file::UnfinishedWrite> unfinished = file::LastWriteUnfinished({file::ResolvedSavePath(save), given, torn, false});
    ASSERT_TRUE(unfinished.has_value());
    EXPECT_TRUE(SameBytes(BytesOfFile(unfinished->backup), before));
    // Where numbers are kept, the same number is the same file (a hard link).
    EXPECT_EQ(file::NotesOfSave({blue.path, noted, blueBytes, true}).size(), 1u);
}

// The next write, through either name, keeps the torn bytes as a backup
// marked torn and goes to the save's one folder; torn bytes it has to put
// back keep their warning; once it finishes the warning is gone, and the
// backup before the torn one holds the bytes from before the tear, kept
// however many writes follow.
TEST_F(TornSave, TheNextWriteKeepsTheTornBytesAsTornAndTheWarningUntilItFinishes) {
    TearBy(save, after);
    const std::vector<uint8_t> torn = Torn();
    {
        FailingFileOps ops({{FileStep::Write, 2}});  // the save's own write, after the torn bytes' backup
        ScopedFileOps use(ops);
        ASSERT_EQ(file::WriteSave(other, Version(2)).outcome, WriteOutcome::Failed);
    }
    ASSERT_EQ(Torn(), torn);
    EXPECT_TRUE(LastWriteUnfinishedAt(other, torn).has_value());
    {
        // The note of that write holds the torn bytes already: the next
        // write takes it over, and its folder will not flush.
        FailingFileOps ops({{FileStep::Fsync, 1}});
        ScopedFileOps use(ops);
        ASSERT_EQ(file::WriteSave(save, Version(2)).outcome, WriteOutcome::BackupImpossible);
    }
    EXPECT_TRUE(LastWriteUnfinishedAt(save, torn).has_value());

    ASSERT_EQ(file::WriteSave(other, Version(2)).outcome, WriteOutcome::Written);
    EXPECT_FALSE(LastWriteUnfinishedAt(save, Version(2)).has_value());
    EXPECT_FALSE(LastWriteUnfinishedAt(other, Version(2)).has_value());
    EXPECT_EQ(NamesInBackupFolder(other), std::vector<std::string>{});  // no folder of its own

    for (uint32_t n = 3; n < 3 + file::kBackupsKept + 5; ++n)
        ASSERT_EQ(file::WriteSave(n % 2 ? save : other, Version(n)).outcome, WriteOutcome::Written);
    const file::BackupList list = file::ListBackups(other);
    ASSERT_EQ(list.backups.size(), file::kBackupsKept + 2);
    const file::Backup& tornBackup = list.backups[file::kBackupsKept];
    EXPECT_TRUE(tornBackup.torn);
    EXPECT_TRUE(tornBackup.name.ends_with("Z-torn.sav")) << tornBackup.name;
    EXPECT_TRUE(SameBytes(BytesOfFile(tornBackup.path), torn));
    EXPECT_FALSE(list.backups.back().torn);
    EXPECT_TRUE(SameBytes(BytesOfFile(list.backups.back().path), before));
    for (size_t i = 0; i < file::kBackupsKept; ++i) EXPECT_FALSE(list.backups[i].torn) << i;
}

}  // namespace
