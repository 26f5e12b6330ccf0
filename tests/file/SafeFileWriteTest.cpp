#include "file/SafeFileWrite.h"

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

#include "file/WriteCopyName.h"
#include "support/FailingFileOps.h"
#include "support/FixtureSave.h"
#include "support/OpenDescriptors.h"
#include "support/SameBytes.h"
#include "support/TempFolder.h"
#include "support/TricklingFileOps.h"

void PrintTo(file::WriteOutcome outcome, std::ostream* out) {
    switch (outcome) {
        case file::WriteOutcome::Written: *out << "Written"; break;
        case file::WriteOutcome::ChangedOnDisk: *out << "ChangedOnDisk"; break;
        case file::WriteOutcome::Failed: *out << "Failed"; break;
    }
}

namespace {

using Names = std::vector<std::string>;

struct stat StatOf(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) ADD_FAILURE() << "cannot look at " << path;
    return info;
}

mode_t PermissionsOf(const std::string& path) { return StatOf(path).st_mode & 07777; }

std::string LinkTarget(const std::string& link) {
    char target[PATH_MAX];
    ssize_t length = readlink(link.c_str(), target, sizeof target);
    return length < 0 ? "" : std::string(target, size_t(length));
}

// The copy a write keeps beside the file called name; the test folders take
// names of NAME_MAX bytes.
std::string CopyOf(const std::string& name) { return file::WriteCopyName(name, NAME_MAX); }

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(umask(mask)) {}
    ~ScopedUmask() { umask(previous_); }

private:
    mode_t previous_;
};

class SafeFileWriteTest : public testing::Test {
protected:
    bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
        return file::WriteFileSafely(path, bytes.data(), bytes.size());
    }

    TempFolder folder;
    const std::string target = folder.PathOf("game.sav");
    const std::string copy = CopyOf("game.sav");
    const std::vector<uint8_t> original = fixture::Noise(32768, 1);
    // Lengths other than the original's, so a mix of the two shows.
    const std::vector<uint8_t> shorter = fixture::Noise(20000, 2);
    const std::vector<uint8_t> longer = fixture::Noise(40000, 3);
};

TEST_F(SafeFileWriteTest, TheFileKeepsItsInodePermissionsAndHardLinks) {
    folder.Put("game.sav", original);
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(link(target.c_str(), folder.PathOf("other.sav").c_str()), 0);
    const struct stat before = StatOf(target);

    ASSERT_TRUE(Write(target, shorter));

    const struct stat after = StatOf(target);
    EXPECT_EQ(after.st_dev, before.st_dev);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_TRUE(SameBytes(folder.Contents("other.sav"), shorter));
    EXPECT_EQ(folder.Names(), (Names{"game.sav", "other.sav"}));
}

// What sudo used to do to a player's save: make it root's.
TEST_F(SafeFileWriteTest, TheFileKeepsItsOwnerWhenRootWritesIt) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the file to another user";
    folder.Put("game.sav", original);
    ASSERT_EQ(chown(target.c_str(), 1234, 5678), 0);

    ASSERT_TRUE(Write(target, shorter));

    EXPECT_EQ(StatOf(target).st_uid, 1234u);
    EXPECT_EQ(StatOf(target).st_gid, 5678u);
    EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), shorter));
}

TEST_F(SafeFileWriteTest, TheFileKeepsItsExtendedAttributes) {
    folder.Put("game.sav", original);
    const std::string value = "kept";
    if (setxattr(target.c_str(), "user.quorvane.test", value.data(), value.size(), 0) != 0)
        GTEST_SKIP() << "the test folder's file system takes no user attributes: " << strerror(errno);

    ASSERT_TRUE(Write(target, shorter));

    char read[16] = {};
    EXPECT_EQ(getxattr(target.c_str(), "user.quorvane.test", read, sizeof read), ssize_t(value.size()));
    EXPECT_EQ(std::string(read), value);
}

TEST_F(SafeFileWriteTest, NewFileGetsThePermissionsTheUmaskAllows) {
    ScopedUmask mask(027);

    ASSERT_TRUE(Write(target, shorter));

    EXPECT_EQ(folder.Names(), Names{"game.sav"});
    EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), shorter));
    EXPECT_EQ(PermissionsOf(target), mode_t(0640));
}

TEST_F(SafeFileWriteTest, EmptyDataLeavesAnEmptyFile) {
    folder.Put("game.sav", original);

    ASSERT_TRUE(file::WriteFileSafely(target, nullptr, 0));

    EXPECT_EQ(folder.Names(), Names{"game.sav"});
    EXPECT_TRUE(folder.Contents("game.sav").empty());
}

TEST_F(SafeFileWriteTest, PartialReadsAndWritesAreCarriedOnUntilEveryByteIsThrough) {
    for (const std::vector<uint8_t>* bytes : {&shorter, &longer}) {
        folder.Put("game.sav", original);
        TricklingFileOps ops(1000);
        ScopedFileOps use(ops);

        ASSERT_TRUE(Write(target, *bytes));

        EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), *bytes));
    }
}

// The copy's name must fit beside any name the folder takes; the rename's
// temporary name could not from 243 bytes on.
TEST_F(SafeFileWriteTest, LongestNamesAreWritten) {
    for (size_t length : {243, NAME_MAX}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".sav";
        folder.Put(name, original);

        ASSERT_TRUE(Write(folder.PathOf(name), shorter));

        EXPECT_TRUE(SameBytes(folder.Contents(name), shorter));
        EXPECT_EQ(folder.Names(), Names{name});
        std::filesystem::remove(folder.PathOf(name));
    }
}

TEST_F(SafeFileWriteTest, LinkKeepsPointingAtTheWrittenFile) {
    // The link lives in another folder than its file: the copy goes beside
    // the file, so the stale one there is the one replaced.
    ASSERT_TRUE(std::filesystem::create_directory(folder.PathOf("saves")));
    ASSERT_TRUE(std::filesystem::create_directory(folder.PathOf("links")));
    folder.Put("saves/game.sav", original);
    folder.Put("saves/" + copy, longer);
    const std::string link = folder.PathOf("links/game.sav");
    ASSERT_EQ(symlink("../saves/game.sav", link.c_str()), 0);

    ASSERT_TRUE(Write(link, shorter));

    EXPECT_EQ(LinkTarget(link), "../saves/game.sav");
    EXPECT_EQ(folder.Names("links"), Names{"game.sav"});
    EXPECT_EQ(folder.Names("saves"), Names{"game.sav"});
    EXPECT_TRUE(SameBytes(folder.Contents("saves/game.sav"), shorter));
}

// A copy a killed write left goes, whatever it is, and is never written
// through; files that are not the copy of this file stay, however alike.
TEST_F(SafeFileWriteTest, StaleCopyIsReplacedAndNothingElseIsTouched) {
    const Names others{".game.sav.1234.0.tmp", "game.sav.bak", CopyOf("other.sav"), "victim.sav"};
    const struct {
        const char* what;
        std::function<void()> leave;
    } stale[] = {
        {"a copy of other bytes", [&] { folder.Put(copy, longer); }},
        {"a link to another file", [&] { ASSERT_EQ(symlink("victim.sav", folder.PathOf(copy).c_str()), 0); }},
        {"a folder", [&] { ASSERT_TRUE(std::filesystem::create_directory(folder.PathOf(copy))); }},
    };
    for (const auto& s : stale) {
        SCOPED_TRACE(s.what);
        folder.Put("game.sav", original);
        for (const std::string& name : others) folder.Put(name, original);
        s.leave();
        const bool folderLeft = std::filesystem::is_directory(folder.PathOf(copy));

        // A folder at the copy's name cannot be ours: the write gives up.
        EXPECT_EQ(Write(target, shorter), !folderLeft);

        Names expected = others;
        expected.push_back("game.sav");
        if (folderLeft) expected.push_back(copy);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folder.Names(), expected);
        EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), folderLeft ? original : shorter));
        for (const std::string& name : others) EXPECT_TRUE(SameBytes(folder.Contents(name), original));
        std::filesystem::remove(folder.PathOf(copy));
    }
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
    Snapshot snapshot{std::filesystem::symlink_status(path).type(), LinkTarget(path), PermissionsOf(path), {}};
    if (snapshot.type == std::filesystem::file_type::regular) snapshot.bytes = folder.Contents(name);
    return snapshot;
}

TEST_F(SafeFileWriteTest, TargetsThatAreNoWritableFileAreRefusedAndLeftAlone) {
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

        EXPECT_FALSE(Write(target, shorter));

        EXPECT_TRUE(SnapshotOf(folder, "game.sav") == before);
        EXPECT_EQ(folder.Names(), Names{"game.sav"});
    }
}

// The system's file calls, with someone else at work on the file meanwhile.
class MeddlingFileOps : public file::FileOps {
public:
    std::function<void()> beforeOpen = [] {}, afterFstat = [] {};

    int Open(const char* path, int flags, mode_t mode) override {
        beforeOpen();
        beforeOpen = [] {};
        return file::FileOps::Open(path, flags, mode);
    }
    int Fstat(int fd, struct stat* info) override {
        int result = file::FileOps::Fstat(fd, info);
        afterFstat();
        return result;
    }
};

// The old bytes must be what the file holds, or putting them back after a
// failure would write someone else's half-finished state.
TEST_F(SafeFileWriteTest, FileChangedWhileLookedAtIsLeftAlone) {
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
         [&](MeddlingFileOps& ops) { ops.afterFstat = [&] { folder.Put("game.sav", grown); }; },
         grown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Put("game.sav", original);
        MeddlingFileOps ops;
        c.meddle(ops);
        const size_t descriptors = OpenDescriptorCount();
        bool written;
        {
            ScopedFileOps use(ops);
            written = Write(target, shorter);
        }

        EXPECT_FALSE(written);
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
        EXPECT_EQ(folder.Names(), Names{"game.sav"});
        EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), c.left));
    }
}

TEST_F(SafeFileWriteTest, MissingFolderFailsWithoutCreatingAnything) {
    EXPECT_FALSE(Write(folder.PathOf("missing/game.sav"), shorter));

    EXPECT_TRUE(folder.Names().empty());
}

// Only the content tells: the changed file has the size and the time the
// editor saw, and the size alone would miss it.
TEST_F(SafeFileWriteTest, FileChangedSinceTheEditorSawItIsNotWritten) {
    std::vector<uint8_t> oneByteOff = original;
    oneByteOff[12345] ^= 0x01;
    const std::vector<uint8_t> oneByteShort(original.begin(), original.end() - 1);
    const struct {
        const char* what;
        bool fileThere;
        const std::vector<uint8_t>& editorSaw;
        file::WriteOutcome outcome;
    } cases[] = {
        {"the bytes the editor saw", true, original, file::WriteOutcome::Written},
        {"one byte changed", true, oneByteOff, file::WriteOutcome::ChangedOnDisk},
        {"a byte added", true, oneByteShort, file::WriteOutcome::ChangedOnDisk},
        {"the file gone", false, original, file::WriteOutcome::ChangedOnDisk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(target);
        if (c.fileThere) folder.Put("game.sav", original);
        const size_t descriptors = OpenDescriptorCount();

        EXPECT_EQ(file::WriteFileInPlace(target, shorter, &c.editorSaw), c.outcome);

        EXPECT_EQ(OpenDescriptorCount(), descriptors);
        EXPECT_EQ(folder.Names(), c.fileThere ? Names{"game.sav"} : Names{});
        if (c.fileThere) {
            EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), c.outcome == file::WriteOutcome::Written ? shorter : original));
        }
    }
}

// A folder like /tmp, sticky and another user's, holding a file of a third
// user that we may write: a rename over that file is refused there. Root
// passes that check, so the write runs in a child that has become a fourth
// user.
TEST_F(SafeFileWriteTest, FileInAnotherUsersStickyFolderIsWritten) {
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

    enum { kWritten = 10, kNotWritten, kStillRoot, kFolderOutOfReach };
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kWriter) != 0 || setuid(kWriter) != 0) _exit(kStillRoot);
        if (access(shared.c_str(), W_OK | X_OK) != 0) _exit(kFolderOutOfReach);
        _exit(Write(folder.PathOf("shared/game.sav"), shorter) ? kWritten : kNotWritten);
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
}

// What a file call going wrong leaves. The numbers count calls of one kind,
// in the order a write makes them when the file is there:
//   Stat 1; Open 1 the file; Fstat 1; Read 1 and 2 (the end); Open 2 the
//   folder; Unlink 1 a stale copy; Create 1 the copy; Write 1 the copy;
//   Fsync 1 the copy; Close 1 the copy; Fsync 2 the folder; Write 2 in place;
//   Ftruncate 1 when shorter; Fsync 3 the file; Close 2 the file; Unlink 2
//   the copy; Close 3 the folder.
// Putting the old bytes back after a failure in place: Write 3; Ftruncate
// when the new bytes were longer; Fsync 4; then the file's close and the
// copy's removal.
// When the file is created: Stat 1; Lstat 1; Create 1; Write 1; Fsync 1;
// Close 1; Open 1 the folder; Fsync 2; Close 2.
enum class SaveAfter {
    AsBefore,  // the old bytes and permissions, or no file if there was none
    New,       // exactly the new bytes
    Unknown,   // only the copy beside it is sure to be whole
};

struct Fault {
    const char* name;
    std::vector<FileFault> faults;
    file::WriteOutcome outcome = file::WriteOutcome::Failed;
    SaveAfter save = SaveAfter::AsBefore;
    bool copyLeft = false;  // a complete copy of the new bytes beside the file
    bool created = false;   // there is no file before the write
    bool longer = false;    // the new bytes are longer than the old
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class SafeFileWriteFaultTest : public SafeFileWriteTest, public testing::WithParamInterface<Fault> {};

TEST_P(SafeFileWriteFaultTest, LeavesTheFileWholeAndNothingBehind) {
    const Fault& fault = GetParam();
    if (!fault.created) {
        folder.Put("game.sav", original);
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    }
    const std::vector<uint8_t>& bytes = fault.longer ? longer : shorter;
    const size_t descriptors = OpenDescriptorCount();
    FailingFileOps ops(fault.faults);
    file::WriteOutcome outcome;
    {
        ScopedFileOps use(ops);
        outcome = file::WriteFileInPlace(target, bytes, nullptr);
    }

    EXPECT_TRUE(ops.Fired());
    EXPECT_EQ(outcome, fault.outcome);
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
    Names names;
    if (fault.copyLeft) names.push_back(copy);
    if (!fault.created || fault.save != SaveAfter::AsBefore) names.push_back("game.sav");
    EXPECT_EQ(folder.Names(), names);
    if (fault.copyLeft) {
        EXPECT_TRUE(SameBytes(folder.Contents(copy), bytes));
    }
    if (fault.save == SaveAfter::New) {
        EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), bytes));
    }
    if (fault.save == SaveAfter::AsBefore && !fault.created) {
        EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), original));
        EXPECT_EQ(PermissionsOf(target), mode_t(0640));
    }
}

using FS = FileStep;
constexpr file::WriteOutcome kWritten = file::WriteOutcome::Written;

INSTANTIATE_TEST_SUITE_P(
    SafeFileWrite, SafeFileWriteFaultTest,
    testing::Values(
        // Before the file is touched: it stays as it was, the copy goes.
        Fault{.name = "LookAtTheFile", .faults = {{FS::Stat}}},
        Fault{.name = "OpenTheFile", .faults = {{FS::Open, 1, EACCES}}},
        Fault{.name = "FstatTheFile", .faults = {{FS::Fstat}}},
        Fault{.name = "ReadTheFile", .faults = {{FS::Read}}},
        Fault{.name = "FileShrinksWhileRead", .faults = {{FS::ShrinkingRead}}},
        Fault{.name = "OpenTheFolder", .faults = {{FS::Open, 2, EACCES}}},
        Fault{.name = "RemoveAStaleCopy", .faults = {{FS::Unlink, 1, EACCES}}},
        Fault{.name = "CreateTheCopy", .faults = {{FS::Create, 1, EACCES}}},
        Fault{.name = "WriteTheCopy", .faults = {{FS::Write, 1}}},
        Fault{.name = "DiskFullWhileCopying", .faults = {{FS::ShortWrite, 1, ENOSPC}}},
        Fault{.name = "CopyWriteOfNothing", .faults = {{FS::ZeroWrite, 1}}},
        Fault{.name = "FlushTheCopy", .faults = {{FS::Fsync, 1}}},
        Fault{.name = "CloseTheCopy", .faults = {{FS::Close, 1}}},
        Fault{.name = "FlushTheFolderWithTheCopy", .faults = {{FS::Fsync, 2}}},
        // In place: the old bytes go back, the copy goes.
        Fault{.name = "WriteInPlace", .faults = {{FS::Write, 2}}},
        Fault{.name = "InPlaceWriteOfNothing", .faults = {{FS::ZeroWrite, 2}}},
        Fault{.name = "ShortenInPlace", .faults = {{FS::Ftruncate, 1}}},
        Fault{.name = "FlushInPlace", .faults = {{FS::Fsync, 3}}},
        Fault{.name = "FlushInPlaceOfLongerBytes", .faults = {{FS::Fsync, 3}}, .longer = true},
        // Putting the old bytes back fails too: the copy is the whole version.
        Fault{.name = "WriteInPlaceAndPutBack",
              .faults = {{FS::Write, 2}, {FS::Write, 3}},
              .save = SaveAfter::Unknown,
              .copyLeft = true},
        Fault{.name = "DiskFullInPlace",
              .faults = {{FS::ShortWrite, 2, ENOSPC}},
              .save = SaveAfter::Unknown,
              .copyLeft = true},
        Fault{.name = "FlushInPlaceAndPutBack",
              .faults = {{FS::Fsync, 3}, {FS::Fsync, 4}},
              .save = SaveAfter::Unknown,
              .copyLeft = true},
        Fault{.name = "FlushInPlaceAndShortenBack",
              .faults = {{FS::Fsync, 3}, {FS::Ftruncate, 1}},
              .save = SaveAfter::Unknown,
              .copyLeft = true,
              .longer = true},
        Fault{.name = "PutBackThenRemoveTheCopy", .faults = {{FS::Fsync, 3}, {FS::Unlink, 2}}, .copyLeft = true},
        // After the file's flush the new bytes are on disk: written.
        Fault{.name = "CloseTheFile", .faults = {{FS::Close, 2}}, .outcome = kWritten, .save = SaveAfter::New},
        Fault{.name = "RemoveTheCopy",
              .faults = {{FS::Unlink, 2}},
              .outcome = kWritten,
              .save = SaveAfter::New,
              .copyLeft = true},
        Fault{.name = "CloseTheFolder", .faults = {{FS::Close, 3}}, .outcome = kWritten, .save = SaveAfter::New},
        Fault{.name = "FolderThatCannotBeFlushed",
              .faults = {{FS::Fsync, 2, EINVAL}},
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
// bytes, the worst moment.
class DyingFileOps : public file::FileOps {
public:
    static constexpr int kDied = 42;

    DyingFileOps(file::FileOps& inner, int stopAt) : inner_(inner), stopAt_(stopAt) {}

    int Open(const char* path, int flags, mode_t mode) override { return Step(), inner_.Open(path, flags, mode); }
    int Fstat(int fd, struct stat* info) override { return Step(), inner_.Fstat(fd, info); }
    int Stat(const char* path, struct stat* info) override { return Step(), inner_.Stat(path, info); }
    int Lstat(const char* path, struct stat* info) override { return Step(), inner_.Lstat(path, info); }
    ssize_t Read(int fd, void* buffer, size_t count) override { return Step(), inner_.Read(fd, buffer, count); }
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

private:
    void Step() {
        if (++calls_ == stopAt_) _exit(kDied);
    }

    file::FileOps& inner_;
    int stopAt_;
    int calls_ = 0;
};

// A kill at any call, also while the old bytes are put back: the file is old
// or new, or the complete new copy lies beside it; the next write leaves
// the new file alone in the folder.
TEST_F(SafeFileWriteTest, KillAtAnyCallLeavesTheFileOrItsCopyWhole) {
    const struct {
        const char* what;
        const std::vector<uint8_t>& bytes;
        std::vector<FileFault> faults;
    } runs[] = {
        {"shorter bytes", shorter, {}},
        {"longer bytes", longer, {}},
        {"shorter bytes, put back", shorter, {{FileStep::Fsync, 3}}},
        {"longer bytes, put back", longer, {{FileStep::Fsync, 3}}},
    };
    for (const auto& run : runs) {
        bool finished = false;
        for (int stopAt = 1; !finished; ++stopAt) {
            SCOPED_TRACE(std::string(run.what) + ", killed at call " + std::to_string(stopAt));
            ASSERT_LT(stopAt, 100) << "the write never finished";
            folder.Put("game.sav", original);
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                FailingFileOps failing(run.faults);
                DyingFileOps dying(failing, stopAt);
                file::UseFileOps(&dying);
                file::WriteFileInPlace(target, run.bytes, nullptr);
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            finished = WEXITSTATUS(status) != DyingFileOps::kDied;

            const Names names = folder.Names();
            const bool copyThere = names == Names{copy, "game.sav"};
            ASSERT_TRUE(copyThere || names == Names{"game.sav"});
            const std::vector<uint8_t> now = folder.Contents("game.sav");
            EXPECT_TRUE(now == original || now == run.bytes || (copyThere && folder.Contents(copy) == run.bytes));

            ASSERT_TRUE(Write(target, run.bytes));
            EXPECT_EQ(folder.Names(), Names{"game.sav"});
            EXPECT_TRUE(SameBytes(folder.Contents("game.sav"), run.bytes));
        }
    }
}

}  // namespace
