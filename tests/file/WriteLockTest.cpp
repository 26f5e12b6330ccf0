#include "file/WriteLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

#include "file/SaveWrite.h"
#include "file/WriteTurn.h"
#include "file/WriteUnderWay.h"
#include "support/BackupsOnDisk.h"
#include "support/FailingFileOps.h"
#include "support/FixtureSave.h"
#include "support/SameBytes.h"
#include "support/ScopedDataHome.h"
#include "support/TempFolder.h"

namespace {

using file::WriteOutcome;

// Another Quorvane in the middle of writing the save: a child process that
// holds the write lock on it until told to go on, then writes its own bytes
// and ends, which lets go of the lock.
class OtherWriter {
public:
    OtherWriter(const std::string& path, std::vector<uint8_t> bytes) {
        int locked[2], goOn[2];
        if (pipe(locked) != 0 || pipe(goOn) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("no fork");
        if (pid_ == 0) {
            close(locked[0]);
            close(goOn[1]);
            const int fd = open(path.c_str(), O_RDWR);
            char byte = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!write(locked[1], &byte, 1);
            if (read(goOn[0], &byte, 1) == 1) (void)!pwrite(fd, bytes.data(), bytes.size(), 0);
            fsync(fd);
            _exit(0);
        }
        close(locked[1]);
        close(goOn[0]);
        char byte = 'n';
        if (read(locked[0], &byte, 1) != 1 || byte != 'y') throw std::runtime_error("the other writer took no lock");
        close(locked[0]);
        goOn_ = goOn[1];
    }
    ~OtherWriter() {
        if (goOn_ >= 0) close(goOn_);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_t Pid() const { return pid_; }
    // Lets it write its bytes and end; waits until it has.
    void GoOn() {
        (void)!write(goOn_, "g", 1);
        close(goOn_);
        goOn_ = -1;
        waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
    int goOn_ = -1;
};

// The system's file calls; the first time the lock is found taken, the
// other writer finishes.
class OtherWriterFinishesWhileWeWait : public file::FileOps {
public:
    explicit OtherWriterFinishesWhileWeWait(OtherWriter& other) : other_(other) {}
    int Flock(int fd, int operation) override {
        const int result = file::FileOps::Flock(fd, operation);
        if (result != 0 && !waited_) {
            waited_ = true;
            other_.GoOn();
        }
        return result;
    }
    bool waited_ = false;

private:
    OtherWriter& other_;
};

class WriteLockTest : public testing::Test {
protected:
    void SetUp() override { folder.Put("red.sav", loaded); }

    TempFolder folder;
    TempFolder home;
    ScopedDataHome useDataHome{home.PathOf("data")};
    const std::string save = folder.PathOf("red.sav");
    const std::vector<uint8_t> loaded = fixture::Noise(32768, 1);
    const std::vector<uint8_t> ours = fixture::Noise(32768, 2);
    const std::vector<uint8_t> theirs = fixture::Noise(32768, 3);
};

// Two editors loaded the same save; the other one is writing when ours
// starts. Ours waits for it, then finds what it wrote and keeps it: both
// cannot succeed, and no edit is lost without a word.
TEST_F(WriteLockTest, TheSecondWriterWaitsAndSeesTheFirstOnesBytes) {
    OtherWriter other(save, theirs);
    OtherWriterFinishesWhileWeWait ops(other);
    file::SaveWriteOptions options;
    options.expected = file::FileContent{true, loaded};
    options.refuseWhenHeldOpen = false;
    file::SaveWriteResult result;
    {
        ScopedFileOps use(ops);
        result = file::WriteSave(save, ours, options);
    }

    EXPECT_TRUE(ops.waited_);
    EXPECT_EQ(result.outcome, WriteOutcome::ChangedOnDisk);
    EXPECT_EQ(result.found, (file::FileContent{true, theirs}));
    EXPECT_TRUE(SameBytes(folder.Contents("red.sav"), theirs));
}

// A writer that keeps the lock past the wait is stuck: ours gives up and
// writes nothing.
TEST_F(WriteLockTest, ALockHeldPastTheWaitWritesNothing) {
    OtherWriter stuck(save, theirs);
    file::SaveWriteOptions options;
    options.refuseWhenHeldOpen = false;
    options.lockWait = std::chrono::milliseconds(100);

    EXPECT_EQ(file::WriteSave(save, ours, options).outcome, WriteOutcome::Locked);

    EXPECT_TRUE(SameBytes(folder.Contents("red.sav"), loaded));
}

// A turn waited for past a second is said once, naming who holds it; one
// held past the wait is not taken.
TEST_F(WriteLockTest, ATurnAnotherWriterHoldsIsWaitedForSaidAndNotTakenPastTheWait) {
    OtherWriter stuck(save, theirs);
    std::vector<std::optional<file::FileHolder>> said;

    const file::TurnTaken taken = file::TakeWriteTurn(save, file::kTurnWaitUnsaid + std::chrono::milliseconds(100),
                                                      [&](const std::optional<file::FileHolder>& holder) { said.push_back(holder); });

    EXPECT_EQ(taken.lock, file::LockResult::Busy);
    EXPECT_EQ(taken.turn, nullptr);
    ASSERT_TRUE(taken.heldBy.has_value());
    EXPECT_EQ(taken.heldBy->pid, stuck.Pid());
    ASSERT_EQ(said.size(), 1u);
    ASSERT_TRUE(said[0].has_value());
    EXPECT_EQ(said[0]->pid, stuck.Pid());
}

// While this process holds the save's turn, the lock is held against every
// other writer, and its own write takes it as held rather than waiting for
// itself; the turn ended, another writer has the lock at once.
TEST_F(WriteLockTest, TheTurnHoldsTheLockForItsOwnWriteOnly) {
    const auto othersGetTheLock = [&] {
        const pid_t child = fork();
        if (child == 0) {
            const int fd = open(save.c_str(), O_RDWR);
            _exit(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    file::TurnTaken taken = file::TakeWriteTurn(save, std::chrono::milliseconds(100), [](const auto&) {});
    ASSERT_EQ(taken.lock, file::LockResult::Taken);
    ASSERT_NE(taken.turn, nullptr);
    file::SaveWriteOptions options;
    options.lockWait = std::chrono::milliseconds(100);

    EXPECT_FALSE(othersGetTheLock());
    EXPECT_EQ(file::WriteSave(save, ours, options).outcome, WriteOutcome::Written);
    EXPECT_FALSE(othersGetTheLock());
    taken.turn.reset();
    EXPECT_TRUE(othersGetTheLock());
    EXPECT_TRUE(SameBytes(folder.Contents("red.sav"), ours));
}

// What is no regular file is never opened for a turn: the write says what
// it is. A pipe's open would wait for a writer.
TEST_F(WriteLockTest, NoTurnIsTakenOfWhatIsNoRegularFile) {
    ASSERT_EQ(mkfifo(folder.PathOf("pipe").c_str(), 0600), 0);
    for (const std::string& path : {folder.PathOf("pipe"), folder.PathOf("none.sav")}) {
        SCOPED_TRACE(path);
        const file::TurnTaken taken = file::TakeWriteTurn(path, std::chrono::milliseconds(100), [](const auto&) {});
        EXPECT_EQ(taken.lock, file::LockResult::Taken);
        EXPECT_EQ(taken.turn, nullptr);
    }
}

// A load while another Quorvane is writing the save finds the note of that
// write: it is under way, not one that never finished.
TEST_F(WriteLockTest, AWriteUnderWayIsNoUnfinishedOne) {
    {
        // Half the bytes go in, then the disk is full: the save is torn, and the note stays.
        FailingFileOps ops({{FileStep::ShortWrite, 3, ENOSPC}});
        ScopedFileOps use(ops);
        ASSERT_EQ(file::WriteSave(save, ours).outcome, WriteOutcome::LeftUnfinished);
    }
    const std::vector<uint8_t> now = folder.Contents("red.sav");
    {
        OtherWriter writing(save, theirs);
        EXPECT_FALSE(LastWriteUnfinishedAt(save, now).has_value());
    }
    EXPECT_TRUE(LastWriteUnfinishedAt(save, now).has_value());
}

}  // namespace
