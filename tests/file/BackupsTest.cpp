#include "file/Backups.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "file/BackupsRoot.h"
#include "file/SaveFolders.h"
#include "file/SaveWrite.h"
#include "support/BackupsOnDisk.h"
#include "support/FixtureSave.h"
#include "support/SameBytes.h"
#include "support/ScopedDataHome.h"
#include "support/ScopedFileOps.h"
#include "support/TempFolder.h"

namespace {

using file::WriteOutcome;
using Names = std::vector<std::string>;

mode_t PermissionsOf(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) ADD_FAILURE() << "cannot look at " << path;
    return info.st_mode & 07777;
}

class BackupsTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(dataHome);
        folder.Put("red.sav", original);
    }
    WriteOutcome Write(const std::vector<uint8_t>& bytes, const file::SaveWriteOptions& options = {}) {
        return file::WriteSave(save, bytes, options).outcome;
    }
    // A save of its own length that differs from every other one.
    static std::vector<uint8_t> Version(uint32_t n) { return fixture::Noise(32768, 100 + n); }

    TempFolder folder;
    TempFolder home;
    const std::string dataHome = home.PathOf("data");
    ScopedDataHome useDataHome{dataHome};
    const std::string save = folder.PathOf("red.sav");
    const std::vector<uint8_t> original = Version(0);
};

// Before the first byte goes into the save, the backup of its old bytes is
// whole under its own name, and the note of the write is there.
TEST_F(BackupsTest, TheOldBytesAreKeptBeforeTheSaveIsTouched) {
    class LookBeforeWritingTheSave : public file::FileOps {
    public:
        explicit LookBeforeWritingTheSave(std::function<void(int)> look) : look_(std::move(look)) {}
        ssize_t Pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
            look_(fd);
            return file::FileOps::Pwrite(fd, buffer, count, offset);
        }

    private:
        std::function<void(int)> look_;
    };
    struct stat saveInfo {};
    ASSERT_EQ(stat(save.c_str(), &saveInfo), 0);
    int looks = 0;
    LookBeforeWritingTheSave ops([&](int fd) {
        struct stat written {};
        if (fstat(fd, &written) != 0 || written.st_ino != saveInfo.st_ino || looks++ > 0) return;
        EXPECT_TRUE(SameBytes(folder.Contents("red.sav"), original));
        const std::vector<std::vector<uint8_t>> backups = BackupBytesOf(save);
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_TRUE(SameBytes(backups.front(), original));
        EXPECT_TRUE(WriteUnderWayNoted(save));
    });
    file::SaveWriteResult result;
    {
        ScopedFileOps use(ops);
        result = file::WriteSave(save, Version(1));
    }

    EXPECT_EQ(looks, 1);
    EXPECT_EQ(result.outcome, WriteOutcome::Written);
    EXPECT_EQ(result.backup, file::ListBackups(save).backups.front().path);
    EXPECT_FALSE(WriteUnderWayNoted(save));
}

// Each write backs up the bytes it replaces; of 25 writes the 20 newest
// backups stay, and the first, which holds the save as it was before any
// write, each private to the user, named in the order they were made,
// beside the file that names the save.
TEST_F(BackupsTest, TwentyFiveWritesKeepTheTwentyNewestBackupsAndTheFirst) {
    for (uint32_t n = 1; n <= 25; ++n) ASSERT_EQ(Write(Version(n)), WriteOutcome::Written) << "write " << n;

    const file::BackupList list = file::ListBackups(save);
    ASSERT_FALSE(list.error.has_value());
    ASSERT_EQ(list.backups.size(), file::kBackupsKept + 1);
    // Newest first: the bytes before the last write, back to those before
    // the sixth, then the original.
    for (size_t i = 0; i < list.backups.size(); ++i) {
        SCOPED_TRACE(list.backups[i].name);
        const uint32_t version = i < file::kBackupsKept ? uint32_t(24 - i) : 0;
        EXPECT_TRUE(SameBytes(BytesOfFile(list.backups[i].path), Version(version)));
        EXPECT_EQ(list.backups[i].size, 32768u);
        EXPECT_EQ(PermissionsOf(list.backups[i].path), mode_t(0600));
        if (i > 0) {
            EXPECT_GT(list.backups[i - 1].time, list.backups[i].time);
        }
    }
    const std::string backupFolder = BackupFolderOfSave(save);
    EXPECT_EQ(backupFolder.substr(0, dataHome.size()), dataHome);
    for (const std::string& path : {dataHome + "/quorvane", dataHome + "/quorvane/backups", backupFolder})
        EXPECT_EQ(PermissionsOf(path), mode_t(0700)) << path;
    const std::string pathLine = save + "\n";
    EXPECT_EQ(BytesOfFile(backupFolder + "/save-path.txt"), std::vector<uint8_t>(pathLine.begin(), pathLine.end()));
    EXPECT_EQ(NamesInBackupFolder(save).size(), file::kBackupsKept + 2);
    EXPECT_EQ(folder.Names(), Names{"red.sav"});
}

// Bytes the newest backup holds already are not kept twice: pressing
// "Ulozit SAV" again and again adds one backup, not one a press.
TEST_F(BackupsTest, BytesTheNewestBackupHoldsAddNone) {
    ASSERT_EQ(Write(Version(1)), WriteOutcome::Written);
    ASSERT_EQ(Write(Version(1)), WriteOutcome::Written);
    ASSERT_EQ(Write(Version(1)), WriteOutcome::Written);
    ASSERT_EQ(Write(Version(2)), WriteOutcome::Written);

    const std::vector<std::vector<uint8_t>> backups = BackupBytesOf(save);
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_TRUE(SameBytes(backups[0], Version(1)));
    EXPECT_TRUE(SameBytes(backups[1], original));
}

// Two writes within one microsecond, or a clock set back between two:
// the new backup is still named after the newest, so it counts as newest.
TEST_F(BackupsTest, ANewBackupIsNamedAfterTheNewestWhateverTheClockSays) {
    const std::string backupFolder = home.PathOf("kept");
    ASSERT_TRUE(std::filesystem::create_directory(backupFolder));
    const file::BackupTime noon = std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + std::chrono::hours(12);
    file::FileOps& ops = file::CurrentFileOps();

    const file::BackupKept first = file::KeepBackup(ops, backupFolder, Version(1), noon);
    const file::BackupKept sameTime = file::KeepBackup(ops, backupFolder, Version(2), noon);
    const file::BackupKept earlier = file::KeepBackup(ops, backupFolder, Version(3), noon - std::chrono::hours(1));

    EXPECT_EQ(first.name, "2024-05-01T12-00-00.000000Z.sav");
    EXPECT_EQ(sameTime.name, "2024-05-01T12-00-00.000001Z.sav");
    EXPECT_EQ(earlier.name, "2024-05-01T12-00-00.000002Z.sav");
    EXPECT_TRUE(first.added && sameTime.added && earlier.added);
}

// A backup that cannot be made stops the write, and says where and why;
// the save stays as it was. Made impossible for root too: the data folder
// lies below a file.
TEST_F(BackupsTest, AWriteWithoutItsBackupWritesNothing) {
    home.Put("file", {});
    ScopedDataHome underAFile(home.PathOf("file/data"));

    const file::SaveWriteResult result = file::WriteSave(save, Version(1));

    EXPECT_EQ(result.outcome, WriteOutcome::BackupImpossible);
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->error, ENOTDIR);
    EXPECT_EQ(result.error->path.substr(0, home.PathOf("file").size()), home.PathOf("file"));
    EXPECT_TRUE(SameBytes(folder.Contents("red.sav"), original));
    EXPECT_EQ(folder.Names(), Names{"red.sav"});
}

// A backups folder the user may not write, as a user who is not root sees
// it: the write runs in a child that has become another user.
TEST_F(BackupsTest, AReadOnlyBackupsFolderStopsTheWriteOfAnotherUser) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can become another user";
    constexpr uid_t kPlayer = 1004;
    ASSERT_EQ(chmod(home.PathOf("").c_str(), 0755), 0);
    ASSERT_EQ(chmod(folder.PathOf("").c_str(), 0755), 0);
    ASSERT_EQ(chown(save.c_str(), kPlayer, kPlayer), 0);
    ASSERT_EQ(chown(dataHome.c_str(), kPlayer, kPlayer), 0);
    ASSERT_EQ(chmod(dataHome.c_str(), 0500), 0);

    enum { kNoBackup = 10, kOtherOutcome, kStillRoot, kOutOfReach };
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(kPlayer) != 0 || setuid(kPlayer) != 0) _exit(kStillRoot);
        if (access(save.c_str(), W_OK) != 0) _exit(kOutOfReach);
        _exit(Write(Version(1)) == WriteOutcome::BackupImpossible ? kNoBackup : kOtherOutcome);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kOutOfReach) GTEST_SKIP() << "the test folder lies where other users cannot reach";

    EXPECT_EQ(WEXITSTATUS(status), kNoBackup);
    EXPECT_TRUE(SameBytes(folder.Contents("red.sav"), original));
    EXPECT_EQ(folder.Names(), Names{"red.sav"});
}

// The terminal program's --no-backup: written, with no backup, even where
// none could be made.
TEST_F(BackupsTest, AWriteAskedToKeepNoBackupKeepsNone) {
    file::SaveWriteOptions options;
    options.keepBackup = false;

    ASSERT_EQ(Write(Version(1), options), WriteOutcome::Written);
    home.Put("file", {});
    ScopedDataHome underAFile(home.PathOf("file/data"));
    ASSERT_EQ(Write(Version(2), options), WriteOutcome::Written);

    EXPECT_TRUE(SameBytes(folder.Contents("red.sav"), Version(2)));
    EXPECT_TRUE(file::ListBackups(save).backups.empty());
}

// Two saves of one name in two folders: each has backups of its own, and a
// folder that names another save is never written into.
TEST_F(BackupsTest, EachSaveHasItsOwnFolder) {
    ASSERT_TRUE(std::filesystem::create_directory(folder.PathOf("other")));
    folder.Put("other/red.sav", Version(7));
    const std::string other = folder.PathOf("other/red.sav");
    ASSERT_EQ(Write(Version(1)), WriteOutcome::Written);
    ASSERT_EQ(file::WriteSave(other, Version(8)).outcome, WriteOutcome::Written);

    EXPECT_NE(BackupFolderOfSave(save), BackupFolderOfSave(other));
    EXPECT_EQ(BackupBytesOf(save), std::vector<std::vector<uint8_t>>{original});
    EXPECT_EQ(BackupBytesOf(other), std::vector<std::vector<uint8_t>>{Version(7)});

    // A folder whose file names another save, as two paths whose hashes met would find it.
    const std::string namesAnother = BackupFolderOfSave(save) + "/save-path.txt";
    std::filesystem::copy_file(BackupFolderOfSave(other) + "/save-path.txt", namesAnother,
                               std::filesystem::copy_options::overwrite_existing);
    const file::SaveWriteResult refused = file::WriteSave(save, Version(2));
    EXPECT_EQ(refused.outcome, WriteOutcome::BackupImpossible);
    ASSERT_TRUE(refused.error.has_value());
    EXPECT_EQ(refused.error->path, namesAnother);
    EXPECT_TRUE(SameBytes(folder.Contents("red.sav"), Version(1)));
}

// The saves' folders are the folders below the root: neither a file lying
// there nor a link to a folder, which would count that folder twice.
TEST_F(BackupsTest, TheSavesFoldersAreTheFoldersBelowTheRoot) {
    ASSERT_EQ(Write(Version(1)), WriteOutcome::Written);
    const std::string root = file::BackupsRoot();
    const std::string blue = root + "/blue.sav-0123456789abcdef";
    ASSERT_TRUE(std::filesystem::create_directory(blue));
    std::ofstream(root + "/notes.txt") << "a file of the player's own";
    std::filesystem::create_directory_symlink(blue, root + "/link-to-blue");

    Names folders = file::AllSaveFolders();
    std::sort(folders.begin(), folders.end());
    Names expected{blue, BackupFolderOfSave(save)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folders, expected);
}

// The backups of a save the player deleted can still be listed and read,
// to be written back.
TEST_F(BackupsTest, TheBackupsOfASaveThatIsGoneAreListedAndRead) {
    ASSERT_EQ(Write(Version(1)), WriteOutcome::Written);
    std::filesystem::remove(save);

    const file::BackupList list = file::ListBackups(save);

    ASSERT_EQ(list.backups.size(), 1u);
    EXPECT_EQ(file::ReadBackup(list.backups.front(), 65536), std::optional(original));
    EXPECT_EQ(file::ReadBackup(list.backups.front(), 1000), std::nullopt);
}

TEST_F(BackupsTest, ASaveNeverWrittenHasNoBackups) {
    const file::BackupList list = file::ListBackups(save);

    EXPECT_TRUE(list.backups.empty());
    EXPECT_FALSE(list.error.has_value());
}

}  // namespace
