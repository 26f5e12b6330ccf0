#include "file/SaveWrite.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>

#include "support/BackupsOnDisk.h"
#include "support/FailingFileOps.h"
#include "support/FixtureSave.h"
#include "support/OpenDescriptors.h"
#include "support/SameBytes.h"
#include "support/ScopedDataHome.h"
#include "support/TempFolder.h"
#include "support/TricklingFileOps.h"

namespace file {

void PrintTo(WriteOutcome outcome, std::ostream* out) {
    switch (outcome) {
        case WriteOutcome::Written: *out << "Written"; break;
        case WriteOutcome::ChangedOnDisk: *out << "ChangedOnDisk"; break;
        case WriteOutcome::HeldOpen: *out << "HeldOpen"; break;
        case WriteOutcome::Locked: *out << "Locked"; break;
        case WriteOutcome::BackupImpossible: *out << "BackupImpossible"; break;
        case WriteOutcome::Failed: *out << "Failed"; break;
        case WriteOutcome::LeftUnfinished: *out << "LeftUnfinished"; break;
    }
}

}  // namespace file

namespace {

using file::WriteOutcome;
using Names = std::vector<std::string>;

struct stat StatOf(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) ADD_FAILURE() << "cannot look at " << path;
    return info;
}

// The entry's own permissions: a link's, not its target's.
mode_t EntryPermissionsOf(const std::string& path) { return StatOf(path).st_mode & 07777; }

std::string LinkTarget(const std::string& link) {
    char target[PATH_MAX];
    ssize_t length = readlink(link.c_str(), target, sizeof target);
    return length < 0 ? "" : std::string(target, size_t(length));
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(umask(mask)) {}
    ~ScopedUmask() { umask(previous_); }

private:
    mode_t previous_;
};

// The save in a folder of its own, the backups in another: the save's
// folder shows whatever a write leaves beside the save.
class SaveWriteTest : public testing::Test {
protected:
    WriteOutcome Write(const std::string& path, const std::vector<uint8_t>& bytes) {
        return file::WriteSave(path, bytes).outcome;
    }
    bool Written(const std::string& path, const std::vector<uint8_t>& bytes) {
        return Write(path, bytes) == WriteOutcome::Written;
    }
    // Starts the backups afresh, as on a machine that never wrote a save.
    void ForgetBackups() {
        std::filesystem::remove_all(dataHome);
        std::filesystem::create_directory(dataHome);
    }

    TempFolder folder;
    TempFolder home;
    const std::string dataHome = home.PathOf("data");
    ScopedDataHome useDataHome{dataHome};
    const std::string target = folder.PathOf("game.sav");
    const std::vector<uint8_t> original = fixture::Noise(32768, 1);
    // Lengths other than the original's, so a mix of the two shows.
    const std::vector<uint8_t> shorter = fixture::Noise(20000, 2);
    const std::vector<uint8_t> longer = fixture::Noise(40000, 3);

    void SetUp() override { ForgetBackups(); }
};

TEST_F(SaveWriteTest, TheFileKeepsItsInodePermissionsAndHardLinks) {
    folder.Put("game.sav", original);
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(link(target.c_str(), folder.PathOf("other.sav").c_str()), 0);
    const struct stat before = StatOf(target);

    ASSERT_TRUE(Written(target, shorter));

    const struct stat after = StatOf(target);
    EXPECT_EQ(after.st_dev, before.st_dev);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_TRUE(SameBytes(folder.Contents("other.sav"), shorter));
    EXPECT_EQ(folder.Names(), (Names{"game.sav", "other.sav"}));
}

// What sudo used to do to a player's save: make it root's.
TEST_F(SaveWriteTest, TheFileKeepsItsOwnerWhenRootWritesIt) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the file to another user";
    folder.Put("game.sav", original);
    ASSERT_EQ(chown(target.c_str(), 1234, 5678), 0);

    ASSERT_TRUE(Written(target, shorter));

    EXPECT_EQ(StatOf(target).st_uid, 1234u);
    EXPECT_EQ(StatOf(target).st_gid, 5678u);
    EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), shorter));
}

TEST_F(SaveWriteTest, TheFileKeepsItsExtendedAttributes) {
    folder.Put("game.sav", original);
    const std::string value = "kept";
    if (setxattr(target.c_str(), "user.quorvane.test", value.data(), value.size(), 0) != 0)
        GTEST_SKIP() << "the test folder's file system takes no user attributes: " << strerror(errno);

    ASSERT_TRUE(Written(target, shorter));

    char read[16] = {};
    EXPECT_EQ(getxattr(target.c_str(), "user.quorvane.test", read, sizeof read), ssize_t(value.size()));
    EXPECT_EQ(std::string(read), value);
}

TEST_F(SaveWriteTest, NewFileGetsThePermissionsTheUmaskAllows) {
    ScopedUmask mask(027);

    ASSERT_TRUE(Written(target, shorter));

    EXPECT_EQ(folder.Names(), Names{"game.sav"});
    EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), shorter));
    EXPECT_EQ(EntryPermissionsOf(target), mode_t(0640));
}

TEST_F(SaveWriteTest, EmptyDataLeavesAnEmptyFile) {
    folder.Put("game.sav", original);

    ASSERT_TRUE(Written(target, {}));

    EXPECT_EQ(folder.Names(), Names{"game.sav"});
    EXPECT_TRUE(folder.Contents("game.sav").empty());
}

TEST_F(SaveWriteTest, PartialReadsAndWritesAreCarriedOnUntilEveryByteIsThrough) {
    for (const std::vector<uint8_t>* bytes : {&shorter, &longer}) {
        folder.Put("game.sav", original);
        TricklingFileOps ops(1000);
        ScopedFileOps use(ops);

        ASSERT_TRUE(Written(target, *bytes));

        EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), *bytes));
        EXPECT_TRUE(SameBytes(BackupBytesOf(target).front(), original));
    }
}

// A name as long as the folder takes still gets a backup folder of its own,
// whose name must fit beside the others.
TEST_F(SaveWriteTest, LongestNamesAreWrittenAndBackedUp) {
    for (size_t length : {243, NAME_MAX}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".sav";
        folder.Put(name, original);

        ASSERT_TRUE(Written(folder.PathOf(name), shorter));

        EXPECT_TRUE(SameBytes(folder.Contents(name), shorter));
        EXPECT_EQ(folder.Names(), Names{name});
        ASSERT_EQ(BackupBytesOf(folder.PathOf(name)).size(), 1u);
        EXPECT_TRUE(SameBytes(BackupBytesOf(folder.PathOf(name)).front(), original));
        std::filesystem::remove(folder.PathOf(name));
    }
}

// The link lives in another folder than its file: the save is the file, and
// its backups are the file's, whichever way it is named.
TEST_F(SaveWriteTest, LinkKeepsPointingAtTheWrittenFile) {
    ASSERT_TRUE(std::filesystem::create_directory(folder.PathOf("saves")));
    ASSERT_TRUE(std::filesystem::create_directory(folder.PathOf("links")));
    folder.Put("saves/game.sav", original);
    const std::string link = folder.PathOf("links/game.sav");
    ASSERT_EQ(symlink("../saves/game.sav", link.c_str()), 0);

    ASSERT_TRUE(Written(link, shorter));

    EXPECT_EQ(LinkTarget(link), "../saves/game.sav");
    EXPECT_EQ(folder.Names("links"), Names{"game.sav"});
    EXPECT_EQ(folder.Names("saves"), Names{"game.sav"});
    EXPECT_TRUE(SameBytes(folder.Contents("saves/game.sav"), shorter));
    EXPECT_EQ(BackupFolderOfSave(link), BackupFolderOfSave(folder.PathOf("saves/game.sav")));
    ASSERT_EQ(BackupBytesOf(folder.PathOf("saves/game.sav")).size(), 1u);
}

// Nothing is made, removed or changed beside the save, however alike the
// names: not even the copy an earlier version of the editor left there.
TEST_F(SaveWriteTest, NothingBesideTheSaveIsTouched) {
    const Names others{".game.sav.1234.0.tmp", ".game.sav.quorvane-new", "game.sav.bak", "victim.sav"};
    folder.Put("game.sav", original);
    for (const std::string& name : others) folder.Put(name, original);

    ASSERT_TRUE(Written(target, shorter));

    Names expected = others;
    expected.push_back("game.sav");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected);
    EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), shorter));
    for (const std::string& name : others) EXPECT_TRUE(SameBytes(folder.Contents(name), original));
}

// What the target is, as far as a write could change it.
struct Snapshot {
    std::filesystem::file_type type;
    std::string linkTarget;
    mode_t permissions;
    std::vector<uint8_t> bytes;
    bool operator==(const Snapshot&) const = default;
};

Snapshot SnapshotOf(const TempFolder& folder, const std::string& name) {
    const std::string path = folder.PathOf(name);
    Snapshot snapshot{std::filesystem::symlink_status(path).type(), LinkTarget(path), EntryPermissionsOf(path), {}};
    if (snapshot.type == std::filesystem::file_type::regular) snapshot.bytes = folder.Contents(name);
    return snapshot;
}

TEST_F(SaveWriteTest, TargetsThatAreNoWritableFileAreRefusedAndLeftAlone) {
    const struct {
        const char* what;
        std::function<void()> make;
    } targets[] = {
        {"a link pointing nowhere", [&] { ASSERT_EQ(symlink("gone.sav", target.c_str()), 0); }},
        {"a link to a device", [&] { ASSERT_EQ(symlink("/dev/null", target.c_str()), 0); }},
        {"a folder", [&] { ASSERT_TRUE(std::filesystem::create_directory(target)); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(target.c_str(), 0600), 0); }},
        // Refused though root could write it: made read-only on purpose.
        {"a file nobody may write",
         [&] {
             folder.Put("game.sav", original);
             ASSERT_EQ(chmod(target.c_str(), 0444), 0);
         }},
    };
    for (const auto& t : targets) {
        SCOPED_TRACE(t.what);
        std::filesystem::remove(target);
        t.make();
        const Snapshot before = SnapshotOf(folder, "game.sav");

        const file::SaveWriteResult result = file::WriteSave(target, shorter);

        EXPECT_EQ(result.outcome, WriteOutcome::Failed);
        ASSERT_TRUE(result.error.has_value());
        EXPECT_NE(result.error->error, 0);
        EXPECT_TRUE(SnapshotOf(folder, "game.sav") == before);
        EXPECT_EQ(folder.Names(), Names{"game.sav"});
        EXPECT_TRUE(BackupBytesOf(target).empty());
    }
}

// The system's file calls, with someone else at work on the file meanwhile.
class MeddlingFileOps : public file::FileOps {
public:
    std::function<void()> beforeOpen = [] {}, afterFirstRead = [] {};

    int Open(const char* path, int flags, mode_t mode) override {
        beforeOpen();
        beforeOpen = [] {};
        return file::FileOps::Open(path, flags, mode);
    }
    ssize_t Pread(int fd, void* buffer, size_t count, off_t offset) override {
        ssize_t result = file::FileOps::Pread(fd, buffer, count, offset);
        afterFirstRead();
        afterFirstRead = [] {};
        return result;
    }
};

// The old bytes must be what the file holds, or putting them back after a
// failure would write someone else's half-finished state.
TEST_F(SaveWriteTest, FileChangedWhileLookedAtIsLeftAlone) {
    const std::vector<uint8_t> grown = fixture::Noise(40000, 4);
    const struct {
        const char* what;
        std::function<void(MeddlingFileOps&)> meddle;
        const std::vector<uint8_t>& left;
    } cases[] = {
        {"another file renamed over it",
         [&](MeddlingFileOps& ops) {
             ops.beforeOpen = [&] {
                 folder.Put("other.sav", grown);
                 std::filesystem::rename(folder.PathOf("other.sav"), target);
             };
         },
         grown},
        {"grows while read",
         [&](MeddlingFileOps& ops) { ops.afterFirstRead = [&] { folder.Put("game.sav", grown); }; },
         grown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Put("game.sav", original);
        MeddlingFileOps ops;
        c.meddle(ops);
        const size_t descriptors = OpenDescriptorCount();
        WriteOutcome outcome;
        {
            ScopedFileOps use(ops);
            outcome = Write(target, shorter);
        }

        EXPECT_EQ(outcome, WriteOutcome::Failed);
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
        EXPECT_EQ(folder.Names(), Names{"game.sav"});
        EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), c.left));
    }
}

TEST_F(SaveWriteTest, MissingFolderFailsWithoutCreatingAnything) {
    EXPECT_EQ(Write(folder.PathOf("missing/game.sav"), shorter), WriteOutcome::Failed);

    EXPECT_TRUE(folder.Names().empty());
}

// Only the content tells: the changed file has the size and the time the
// editor saw, and the size alone would miss it.
TEST_F(SaveWriteTest, FileChangedSinceTheEditorSawItIsNotWritten) {
    std::vector<uint8_t> oneByteOff = original;
    oneByteOff[12345] ^= 0x01;
    const std::vector<uint8_t> oneByteShort(original.begin(), original.end() - 1);
    const struct {
        const char* what;
        bool fileThere;
        file::FileContent editorSaw;
        WriteOutcome outcome;
    } cases[] = {
        {"the bytes the editor saw", true, {true, original}, WriteOutcome::Written},
        {"one byte changed", true, {true, oneByteOff}, WriteOutcome::ChangedOnDisk},
        {"a byte added", true, {true, oneByteShort}, WriteOutcome::ChangedOnDisk},
        {"the file gone", false, {true, original}, WriteOutcome::ChangedOnDisk},
        {"a file where the editor saw none", true, {false, {}}, WriteOutcome::ChangedOnDisk},
        {"still no file", false, {false, {}}, WriteOutcome::Written},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(target);
        if (c.fileThere) folder.Put("game.sav", original);
        const size_t descriptors = OpenDescriptorCount();
        file::SaveWriteOptions options;
        options.expected = c.editorSaw;

        const file::SaveWriteResult result = file::WriteSave(target, shorter, options);

        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
        const bool fileLeft = c.fileThere || c.outcome == WriteOutcome::Written;
        EXPECT_EQ(folder.Names(), fileLeft ? Names{"game.sav"} : Names{});
        if (c.outcome == WriteOutcome::ChangedOnDisk) {
            // What was found is what the next write must find to go ahead.
            EXPECT_EQ(result.found, (file::FileContent{c.fileThere, c.fileThere ? original : std::vector<uint8_t>{}}));
            if (c.fileThere) {
                EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), original));
            }
        } else {
            EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), shorter));
        }
    }
}

// An emulator takes no lock: it can save the game after the write has read
// the save and kept its backup. Looked at once more right before the bytes
// go in, the save it wrote is not overwritten.
TEST_F(SaveWriteTest, ASaveChangedAfterTheBackupIsNotOverwritten) {
    folder.Put("game.sav", original);
    const std::vector<uint8_t> progress = fixture::Noise(32768, 5);
    // The system's calls, with the game saving once the note of the write is in place.
    class GameSavesAfterTheNote : public file::FileOps {
    public:
        explicit GameSavesAfterTheNote(std::function<void()> save) : save_(std::move(save)) {}
        int Rename(const char* from, const char* to) override {
            int result = file::FileOps::Rename(from, to);
            if (file::NoteOfName(std::filesystem::path(to).filename().string())) save_();
            return result;
        }

    private:
        std::function<void()> save_;
    } ops([&] { folder.Put("game.sav", progress); });
    file::SaveWriteOptions options;
    options.expected = file::FileContent{true, original};
    file::SaveWriteResult result;
    {
        ScopedFileOps use(ops);
        result = file::WriteSave(target, shorter, options);
    }

    EXPECT_EQ(result.outcome, WriteOutcome::ChangedOnDisk);
    EXPECT_EQ(result.found, (file::FileContent{true, progress}));
    EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), progress));
    EXPECT_FALSE(WriteUnderWayNoted(target));
    EXPECT_TRUE(SameBytes(BackupBytesOf(target).front(), original));
}

// A folder like /tmp, sticky and another user's, holding a file of a third
// user that we may write: a rename over that file is refused there. Root
// passes that check, so the write runs in a child that has become a fourth
// user, with backups in a folder of that user's own.
TEST_F(SaveWriteTest, FileInAnotherUsersStickyFolderIsWritten) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the folder and the file to other users";
    constexpr uid_t kFolderOwner = 1001, kFileOwner = 1002, kWriter = 1003;
    const std::string shared = folder.PathOf("shared");
    ASSERT_EQ(chmod(folder.PathOf("").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(chown(shared.c_str(), kFolderOwner, kFolderOwner), 0);
    folder.Put("shared/game.sav", original);
    ASSERT_EQ(chmod(folder.PathOf("shared/game.sav").c_str(), 0666), 0);
    ASSERT_EQ(chown(folder.PathOf("shared/game.sav").c_str(), kFileOwner, kFileOwner), 0);
    ASSERT_EQ(chmod(home.PathOf("").c_str(), 0755), 0);
    ASSERT_EQ(chown(dataHome.c_str(), kWriter, kWriter), 0);

    enum { kWritten = 10, kNotWritten, kStillRoot, kFolderOutOfReach };
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kWriter) != 0 || setuid(kWriter) != 0) _exit(kStillRoot);
        if (access(shared.c_str(), W_OK | X_OK) != 0 || access(dataHome.c_str(), W_OK | X_OK) != 0)
            _exit(kFolderOutOfReach);
        _exit(Written(folder.PathOf("shared/game.sav"), shorter) ? kWritten : kNotWritten);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kFolderOutOfReach)
        GTEST_SKIP() << "the test folder lies where other users cannot reach";

    EXPECT_EQ(WEXITSTATUS(status), kWritten);
    EXPECT_TRUE(SameBytes(folder.Contents("shared/game.sav"), shorter));
    EXPECT_EQ(StatOf(folder.PathOf("shared/game.sav")).st_uid, kFileOwner);
    EXPECT_EQ(folder.Names("shared"), Names{"game.sav"});
    EXPECT_TRUE(SameBytes(BackupBytesOf(folder.PathOf("shared/game.sav")).front(), original));
}

// What a file call going wrong leaves. The numbers count calls of one kind,
// in the order the first write of a save makes them, when the data folder
// is there but nothing below it (Read counts Read and Pread):
//   Stat 1; Open 1 the save; Fstat 1; Flock 1; Fstat 2; Read 1 and 2 (the
//   end); Mkdir 1 the save's backup folder and Mkdir 2 the backups folder,
//   both failing for the missing folder above; Mkdir 3 quorvane/, then
//   Open 2, Fsync 1, Close 1 its parent; Mkdir 4 backups/, Open 3, Fsync 2,
//   Close 2; Mkdir 5 the save's folder, Open 4, Fsync 3, Close 3;
//   Open 5 save-path.txt (not there yet); Unlink 1 its temporary; Create 1,
//   Write 1, Fsync 4, Close 4, Rename 1; Open 6, Fsync 5, Close 5 the folder;
//   Unlink 2, Create 2, Write 2, Fsync 6, Close 6, Rename 2 the backup;
//   Unlink 3, Create 3, Write 3, Fsync 7, Close 7, Rename 3 the note;
//   Open 7, Fsync 8, Close 8 the folder; Fstat 3; Read 3 and 4, the save
//   once more; Write 4 in place; Ftruncate 1 when shorter; Fsync 9 the save;
//   Unlink 4 the note; Close 9 the save.
// Putting the old bytes back after a failure in place: Write 5; Ftruncate
// when the new bytes were longer; Fsync 10; then the note's removal.
// When the save is made anew: Stat 1; Lstat 1; Create 1; Write 1; Fsync 1;
// Close 1; Open 1 the folder; Fsync 2; Close 2.
enum class SaveAfter {
    AsBefore,  // the old bytes and permissions, or no file if there was none
    New,       // exactly the new bytes
    Unknown,   // perhaps a mix: the newest backup holds the old bytes
};

struct Fault {
    const char* name;
    std::vector<FileFault> faults;
    WriteOutcome outcome = WriteOutcome::Failed;
    SaveAfter save = SaveAfter::AsBefore;
    bool noteLeft = false;  // the note of the write under way stays for the next load
    bool torn = false;      // the save holds neither the old bytes nor the new ones
    bool created = false;   // there is no file before the write
    bool longer = false;    // the new bytes are longer than the old
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class SaveWriteFaultTest : public SaveWriteTest, public testing::WithParamInterface<Fault> {};

TEST_P(SaveWriteFaultTest, LeavesTheSaveWholeOrNotedAndNothingBesideIt) {
    const Fault& fault = GetParam();
    if (!fault.created) {
        folder.Put("game.sav", original);
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    }
    const std::vector<uint8_t>& bytes = fault.longer ? longer : shorter;
    const size_t descriptors = OpenDescriptorCount();
    FailingFileOps ops(fault.faults);
    file::SaveWriteResult result;
    {
        ScopedFileOps use(ops);
        result = file::WriteSave(target, bytes);
    }

    EXPECT_TRUE(ops.Fired());
    EXPECT_EQ(result.outcome, fault.outcome);
    if (fault.outcome != WriteOutcome::Written) {
        ASSERT_TRUE(result.error.has_value());
        EXPECT_FALSE(result.error->path.empty());
    }
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
    const bool saveThere = !fault.created || fault.save != SaveAfter::AsBefore;
    EXPECT_EQ(folder.Names(), saveThere ? Names{"game.sav"} : Names{});
    for (const std::string& name : NamesInBackupFolder(target)) EXPECT_FALSE(name.ends_with(".partial")) << name;
    EXPECT_EQ(WriteUnderWayNoted(target), fault.noteLeft);
    if (fault.save == SaveAfter::New) {
        EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), bytes));
    }
    if (fault.save == SaveAfter::AsBefore && !fault.created) {
        EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), original));
        EXPECT_EQ(EntryPermissionsOf(target), mode_t(0640));
    }
    if (fault.save == SaveAfter::Unknown && !fault.created) {
        ASSERT_FALSE(BackupBytesOf(target).empty());
        EXPECT_TRUE(SameBytes(BackupBytesOf(target).front(), original));
    }
    // A note left behind is what the next load of the save hears of when
    // the save is torn; over the bytes before or after the write it just goes.
    if (fault.noteLeft) {
        EXPECT_EQ(LastWriteUnfinishedAt(target, folder.Contents("game.sav")).has_value(), fault.torn);
        EXPECT_EQ(WriteUnderWayNoted(target), fault.torn);
    }
}

using FS = FileStep;
constexpr WriteOutcome kWritten = WriteOutcome::Written;
constexpr WriteOutcome kNoBackup = WriteOutcome::BackupImpossible;
constexpr WriteOutcome kUnfinished = WriteOutcome::LeftUnfinished;

INSTANTIATE_TEST_SUITE_P(
    SaveWrite, SaveWriteFaultTest,
    testing::Values(
        // Before anything is made: the save stays as it was.
        Fault{.name = "LookAtTheFile", .faults = {{FS::Stat}}},
        Fault{.name = "OpenTheFile", .faults = {{FS::Open, 1, EACCES}}},
        Fault{.name = "FstatTheFile", .faults = {{FS::Fstat}}},
        Fault{.name = "LockTheFile", .faults = {{FS::Flock, 1, ENOLCK}}},
        Fault{.name = "FstatUnderTheLock", .faults = {{FS::Fstat, 2}}},
        Fault{.name = "ReadTheFile", .faults = {{FS::Read}}},
        Fault{.name = "FileShrinksWhileRead", .faults = {{FS::ShrinkingRead}}},
        // The backup or the note cannot be made: the save stays as it was.
        Fault{.name = "MakeTheDataFolder", .faults = {{FS::Mkdir, 3, EACCES}}, .outcome = kNoBackup},
        Fault{.name = "FlushANewFolder", .faults = {{FS::Fsync, 1}}, .outcome = kNoBackup},
        Fault{.name = "MakeTheSavesFolder", .faults = {{FS::Mkdir, 5, ENOSPC}}, .outcome = kNoBackup},
        Fault{.name = "CreateTheSavePathFile", .faults = {{FS::Create, 1, EACCES}}, .outcome = kNoBackup},
        Fault{.name = "RemoveAStaleTemporary", .faults = {{FS::Unlink, 2, EACCES}}, .outcome = kNoBackup},
        Fault{.name = "CreateTheBackup", .faults = {{FS::Create, 2, EACCES}}, .outcome = kNoBackup},
        Fault{.name = "WriteTheBackup", .faults = {{FS::Write, 2}}, .outcome = kNoBackup},
        Fault{.name = "DiskFullWhileBackingUp", .faults = {{FS::ShortWrite, 2, ENOSPC}}, .outcome = kNoBackup},
        Fault{.name = "BackupWriteOfNothing", .faults = {{FS::ZeroWrite, 2}}, .outcome = kNoBackup},
        Fault{.name = "FlushTheBackup", .faults = {{FS::Fsync, 6}}, .outcome = kNoBackup},
        Fault{.name = "CloseTheBackup", .faults = {{FS::Close, 6}}, .outcome = kNoBackup},
        Fault{.name = "RenameTheBackup", .faults = {{FS::Rename, 2}}, .outcome = kNoBackup},
        Fault{.name = "RenameTheBackupToTheNote", .faults = {{FS::Rename, 3}}, .outcome = kNoBackup},
        Fault{.name = "OpenTheFolderToFlush", .faults = {{FS::Open, 6, EMFILE}}, .outcome = kNoBackup},
        Fault{.name = "FlushTheFolder", .faults = {{FS::Fsync, 7}}, .outcome = kNoBackup},
        // Looked at once more: the save stays as it was, the note goes.
        Fault{.name = "FstatOnceMore", .faults = {{FS::Fstat, 3}}},
        Fault{.name = "ReadOnceMore", .faults = {{FS::Read, 3}}},
        // In place: the old bytes go back, the note goes.
        Fault{.name = "WriteInPlace", .faults = {{FS::Write, 3}}},
        Fault{.name = "InPlaceWriteOfNothing", .faults = {{FS::ZeroWrite, 3}}},
        Fault{.name = "ShortenInPlace", .faults = {{FS::Ftruncate, 1}}},
        Fault{.name = "FlushInPlace", .faults = {{FS::Fsync, 8}}},
        Fault{.name = "FlushInPlaceOfLongerBytes", .faults = {{FS::Fsync, 8}}, .longer = true},
        // Putting them back fails too: the save changed, and the note says so.
        Fault{.name = "WriteInPlaceAndPutBack",
              .faults = {{FS::Write, 3}, {FS::Write, 4}},
              .outcome = kUnfinished,
              .save = SaveAfter::Unknown,
              .noteLeft = true},
        Fault{.name = "DiskFullInPlace",
              .faults = {{FS::ShortWrite, 3, ENOSPC}},
              .outcome = kUnfinished,
              .save = SaveAfter::Unknown,
              .noteLeft = true,
              .torn = true},
        Fault{.name = "FlushInPlaceAndPutBack",
              .faults = {{FS::Fsync, 8}, {FS::Fsync, 9}},
              .outcome = kUnfinished,
              .save = SaveAfter::Unknown,
              .noteLeft = true},
        Fault{.name = "FlushInPlaceAndShortenBack",
              .faults = {{FS::Fsync, 8}, {FS::Ftruncate, 1}},
              .outcome = kUnfinished,
              .save = SaveAfter::Unknown,
              .noteLeft = true,
              .torn = true,
              .longer = true},
        // Put back, but the note stays: the next load finds the save holding
        // the bytes the note says it held before, and ends it.
        Fault{.name = "PutBackThenEndTheNote", .faults = {{FS::Fsync, 8}, {FS::Rename, 4}}, .noteLeft = true},
        // After the save's flush the new bytes are on disk: written.
        Fault{.name = "EndTheNote",
              .faults = {{FS::Rename, 4}},
              .outcome = kWritten,
              .save = SaveAfter::New,
              .noteLeft = true},
        Fault{.name = "CloseTheFile", .faults = {{FS::Close, 8}}, .outcome = kWritten, .save = SaveAfter::New},
        Fault{.name = "FolderThatCannotBeFlushed",
              .faults = {{FS::Fsync, 7, EINVAL}},
              .outcome = kWritten,
              .save = SaveAfter::New},
        // A new file: nothing to lose, nothing left but the whole file.
        Fault{.name = "NewLookAtTheFile", .faults = {{FS::Stat}}, .created = true},
        Fault{.name = "NewLookAtTheLink", .faults = {{FS::Lstat}}, .created = true},
        Fault{.name = "NewCreate", .faults = {{FS::Create, 1, EACCES}}, .created = true},
        Fault{.name = "NewWrite", .faults = {{FS::Write, 1}}, .created = true},
        Fault{.name = "NewDiskFull", .faults = {{FS::ShortWrite, 1, ENOSPC}}, .created = true},
        Fault{.name = "NewWriteOfNothing", .faults = {{FS::ZeroWrite, 1}}, .created = true},
        Fault{.name = "NewFlush", .faults = {{FS::Fsync, 1}}, .created = true},
        Fault{.name = "NewClose", .faults = {{FS::Close, 1}}, .created = true},
        Fault{.name = "NewDiskFullAndRemoveThePart",
              .faults = {{FS::ShortWrite, 1, ENOSPC}, {FS::Unlink, 1}},
              .save = SaveAfter::Unknown,
              .created = true},
        Fault{.name = "NewOpenTheFolder",
              .faults = {{FS::Open, 1}},
              .outcome = kWritten,
              .save = SaveAfter::New,
              .created = true},
        Fault{.name = "NewFlushTheFolder",
              .faults = {{FS::Fsync, 2}},
              .outcome = kWritten,
              .save = SaveAfter::New,
              .created = true},
        Fault{.name = "NewCloseTheFolder",
              .faults = {{FS::Close, 2}},
              .outcome = kWritten,
              .save = SaveAfter::New,
              .created = true}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// The system's file calls, until the process dies at the stopAt-th call as
// a kill would take it, with no clean-up. A write dies halfway through its
// bytes, the worst moment: the kernel may stop a write at any page.
class DyingFileOps : public file::FileOps {
public:
    static constexpr int kDied = 42;

    DyingFileOps(file::FileOps& inner, int stopAt) : inner_(inner), stopAt_(stopAt) {}

    int Open(const char* path, int flags, mode_t mode) override { return Step(), inner_.Open(path, flags, mode); }
    int Fstat(int fd, struct stat* info) override { return Step(), inner_.Fstat(fd, info); }
    int Stat(const char* path, struct stat* info) override { return Step(), inner_.Stat(path, info); }
    int Lstat(const char* path, struct stat* info) override { return Step(), inner_.Lstat(path, info); }
    ssize_t Read(int fd, void* buffer, size_t count) override { return Step(), inner_.Read(fd, buffer, count); }
    ssize_t Pread(int fd, void* buffer, size_t count, off_t offset) override {
        return Step(), inner_.Pread(fd, buffer, count, offset);
    }
    ssize_t Pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        if (++calls_ == stopAt_) {
            inner_.Pwrite(fd, buffer, count / 2, offset);
            _exit(kDied);
        }
        return inner_.Pwrite(fd, buffer, count, offset);
    }
    int Ftruncate(int fd, off_t length) override { return Step(), inner_.Ftruncate(fd, length); }
    int Fsync(int fd) override { return Step(), inner_.Fsync(fd); }
    int Close(int fd) override { return Step(), inner_.Close(fd); }
    int Unlink(const char* path) override { return Step(), inner_.Unlink(path); }
    int Rename(const char* from, const char* to) override { return Step(), inner_.Rename(from, to); }
    int Mkdir(const char* path, mode_t mode) override { return Step(), inner_.Mkdir(path, mode); }
    int Flock(int fd, int operation) override { return Step(), inner_.Flock(fd, operation); }

private:
    void Step() {
        if (++calls_ == stopAt_) _exit(kDied);
    }

    file::FileOps& inner_;
    int stopAt_;
    int calls_ = 0;
};

// A kill at any call, also while the old bytes are put back: nothing is
// ever left beside the save; the save is old or new, or the note tells the
// next load that its last write did not finish while the newest backup
// holds the old bytes. The next write leaves the new save alone in its
// folder, and nothing for a load to hear of.
TEST_F(SaveWriteTest, KillAtAnyCallLeavesNothingBesideTheSaveAndIsNoticed) {
    constexpr int kSaveFlush = 8;  // the first write's Fsync of the save, as the fault table counts
    const struct {
        const char* what;
        const std::vector<uint8_t>& bytes;
        std::vector<FileFault> faults;
    } runs[] = {
        {"shorter bytes", shorter, {}},
        {"longer bytes", longer, {}},
        {"shorter bytes, put back", shorter, {{FileStep::Fsync, kSaveFlush}}},
        {"longer bytes, put back", longer, {{FileStep::Fsync, kSaveFlush}}},
    };
    for (const auto& run : runs) {
        bool finished = false;
        for (int stopAt = 1; !finished; ++stopAt) {
            SCOPED_TRACE(std::string(run.what) + ", killed at call " + std::to_string(stopAt));
            ASSERT_LT(stopAt, 200) << "the write never finished";
            ForgetBackups();
            folder.Put("game.sav", original);
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                FailingFileOps failing(run.faults);
                DyingFileOps dying(failing, stopAt);
                file::UseFileOps(&dying);
                file::WriteSave(target, run.bytes);
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            finished = WEXITSTATUS(status) != DyingFileOps::kDied;

            ASSERT_EQ(folder.Names(), Names{"game.sav"});
            for (const std::vector<uint8_t>& backup : BackupBytesOf(target)) EXPECT_TRUE(SameBytes(backup, original));
            const std::vector<uint8_t> now = folder.Contents("game.sav");
            const std::optional<file::UnfinishedWrite> unfinished = LastWriteUnfinishedAt(target, now);
            if (now == run.bytes) {
                EXPECT_FALSE(unfinished.has_value());
                EXPECT_FALSE(WriteUnderWayNoted(target));
            } else if (now == original) {
                // The write never reached the save: nothing to warn of.
                EXPECT_FALSE(unfinished.has_value());
                EXPECT_FALSE(WriteUnderWayNoted(target));
            } else {
                ASSERT_TRUE(unfinished.has_value()) << "a torn save went unnoticed";
                EXPECT_TRUE(SameBytes(BytesOfFile(unfinished->backup), original));
            }

            ASSERT_TRUE(Written(target, run.bytes));
            EXPECT_EQ(folder.Names(), Names{"game.sav"});
            EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), run.bytes));
            EXPECT_FALSE(LastWriteUnfinishedAt(target, run.bytes).has_value());
            EXPECT_FALSE(WriteUnderWayNoted(target));
            for (const std::string& name : NamesInBackupFolder(target)) EXPECT_FALSE(name.ends_with(".partial")) << name;
        }
    }
}

}  // namespace
