/*
 * Tests ReadBoundedFile and ReadFileStart, which read a path into a FileReadResult holding a
 * status, the file's type, its size, an errno value and the bytes. Each test puts a file in a
 * TempFolder or makes a folder, FIFO or pipe there, and some install a FileOps subclass through
 * ScopedFileOps so that the reader's open, fstat and read calls fail, count, come back in parts or
 * see the file change. Most cases compare OpenDescriptorCount before and after the read, so every
 * way out of the reader must close what it opened. Bytes come back only with status Ok and are
 * otherwise an empty vector.
 */
#include "file/BoundedFileRead.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>

#include "support/FailingFileOps.h"
#include "support/OpenDescriptors.h"
#include "support/FixtureSave.h"
#include "support/TempFolder.h"
#include "support/TricklingFileOps.h"

namespace {

class BoundedFileReadTest : public testing::Test {
protected:
    TempFolder folder;
    // Members are built in declaration order, so folder exists before PathOf is called here, and
    // each test gets a fresh folder.
    const std::string path = folder.PathOf("game.sav");
};

TEST_F(BoundedFileReadTest, SizeMustLieWithinTheBounds) {
    // Both bounds are inclusive: 100 and 200 bytes pass [100, 200] while 99 and 201 fail, and an
    // empty file passes only when minSize is 0.
    const struct {
        size_t size, minSize, maxSize;
        file::FileReadStatus expected;
    } cases[] = {
        {0, 0, 0, file::FileReadStatus::Ok},
        {0, 1, 100, file::FileReadStatus::WrongSize},
        {100, 100, 200, file::FileReadStatus::Ok},
        {200, 100, 200, file::FileReadStatus::Ok},
        {99, 100, 200, file::FileReadStatus::WrongSize},
        {201, 100, 200, file::FileReadStatus::WrongSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes in [" << c.minSize << ", "
                                        << c.maxSize << "]");
        const auto bytes = fixture::Noise(c.size, uint32_t(c.size));
        // The file is rewritten for every case, so each read sees only this case's size.
        folder.Put("game.sav", bytes);
        // Taken after the file is put, so only a descriptor the read itself leaves open can change
        // the count.
        const size_t descriptors = OpenDescriptorCount();

        file::FileReadResult result = file::ReadBoundedFile(path, c.minSize, c.maxSize);

        EXPECT_EQ(result.status, c.expected);
        // A refused size must come back with no bytes at all, not a partial buffer.
        EXPECT_EQ(result.bytes, c.expected == file::FileReadStatus::Ok ? bytes : std::vector<uint8_t>{});
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
    }
}

TEST_F(BoundedFileReadTest, OversizedFileIsNeverRead) {
    folder.Put("game.sav", fixture::Noise(201, 1));
    // Every Read call would fail and mark the ops as fired, so Fired staying false shows that 201
    // bytes against a maximum of 200 were refused from the size alone.
    FailingFileOps ops(FileStep::Read, FailingFileOps::kEveryCall);
    ScopedFileOps use(ops);

    EXPECT_EQ(file::ReadBoundedFile(path, 100, 200).status, file::FileReadStatus::WrongSize);
    EXPECT_FALSE(ops.Fired());
}

// Opens each path it is asked to, and counts them.
class CountingFileOps : public file::FileOps {
public:
    // Only the count matters: the open itself still goes to the system through the base FileOps.
    int Open(const char* path, int flags, mode_t mode) override {
        ++opens;
        return file::FileOps::Open(path, flags, mode);
    }
    int opens = 0;
};

// Bounds wide enough for any size, so only the kind of file can refuse it.
// What is no regular file is never opened: opening a device can already do
// something, and a pipe's open waits for a writer.
TEST_F(BoundedFileReadTest, OnlyARegularFileIsRead) {
    // The folder and FIFO are made in the temporary folder, and the devices are taken from /dev.
    ASSERT_TRUE(std::filesystem::create_directory(folder.PathOf("folder")));
    ASSERT_EQ(mkfifo(folder.PathOf("pipe").c_str(), 0600), 0);
    const struct {
        std::string name;
        file::FileType type;
        int error;
    } cases[] = {
        {folder.PathOf("folder"), file::FileType::Folder, 0},
        {folder.PathOf("pipe"), file::FileType::Pipe, 0},
        {"/dev/null", file::FileType::Device, 0},
        {"/dev/zero", file::FileType::Device, 0},
        {folder.PathOf("missing.sav"), file::FileType::Unknown, ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t descriptors = OpenDescriptorCount();
        CountingFileOps ops;
        file::FileReadResult result;
        {
            // The ScopedFileOps lives only in this block, so ops is uninstalled before the checks
            // and before ops goes out of scope.
            ScopedFileOps use(ops);
            result = file::ReadBoundedFile(c.name, 0, SIZE_MAX);
        }

        EXPECT_EQ(result.status, file::FileReadStatus::CannotRead);
        EXPECT_EQ(result.type, c.type);
        // error is 0 for each thing that exists and ENOENT only for the missing path.
        EXPECT_EQ(result.error, c.error);
        EXPECT_TRUE(result.bytes.empty());
        // Zero opens means each kind, the missing path included, was judged before any Open
        // through FileOps.
        EXPECT_EQ(ops.opens, 0);
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
    }
}

TEST_F(BoundedFileReadTest, FifoWithoutAWriterIsRefusedWithoutWaiting) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);

    // The read runs on another thread, so an open that blocks shows up as a 10-second timeout
    // rather than a hung suite.
    auto reading = std::async(std::launch::async, [&] { return file::ReadBoundedFile(path, 0, SIZE_MAX); });
    if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        // Become the writer it waits for, so the test ends instead of hanging.
        int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        // With O_WRONLY | O_NONBLOCK this open fails at once unless a reader already has the FIFO
        // open, so it only releases a reader that is blocked, and it is closed straight away.
        if (writer >= 0) close(writer);
        // FAIL is fatal and returns from the test, so reading.get() is not reached after a
        // timeout.
        FAIL() << "reading a FIFO waited for a writer";
    }
    EXPECT_EQ(reading.get().status, file::FileReadStatus::CannotRead);
}

// Where pipes are read, one without a writer still answers at once: the
// first read of a pipe opened without waiting tells it has none.
TEST_F(BoundedFileReadTest, FifoWithoutAWriterIsRefusedAtOnceWherePipesAreRead) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);

    auto reading = std::async(std::launch::async,
                              [&] { return file::ReadBoundedFile(path, 0, SIZE_MAX, file::PipeReading::Read); });
    if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
        FAIL() << "reading a FIFO waited for a writer";
    }
    const file::FileReadResult result = reading.get();
    EXPECT_EQ(result.status, file::FileReadStatus::CannotRead);
    // Unlike the default case, the type must be Pipe here: the refusal comes from reading the
    // pipe, not from its kind.
    EXPECT_EQ(result.type, file::FileType::Pipe);
}

// A pipe as /dev/stdin names one (/proc/self/fd/N), its writer done: read
// to its end within the bounds where pipes are read, never opened where
// they are not.
TEST_F(BoundedFileReadTest, PipeWithAWriterIsReadWithinTheBoundsWhereAsked) {
    const struct {
        size_t size, minSize, maxSize;
        file::PipeReading pipes;
        file::FileReadStatus expected;
        // sizeSeen is what result.size reports. With 3000 bytes in the pipe it is 201, one byte
        // past maxSize, so the reader stops once the bound is crossed instead of draining the
        // pipe. A refused pipe reports 0, and an empty pipe gives CannotRead even though minSize
        // is 0, unlike an empty regular file.
        uint64_t sizeSeen;
    } cases[] = {
        {100, 0, 200, file::PipeReading::Read, file::FileReadStatus::Ok, 100},
        {200, 200, 200, file::PipeReading::Read, file::FileReadStatus::Ok, 200},
        {201, 0, 200, file::PipeReading::Read, file::FileReadStatus::WrongSize, 201},
        {3000, 0, 200, file::PipeReading::Read, file::FileReadStatus::WrongSize, 201},
        {99, 100, 200, file::PipeReading::Read, file::FileReadStatus::WrongSize, 99},
        {0, 0, 200, file::PipeReading::Read, file::FileReadStatus::CannotRead, 0},
        {100, 0, 200, file::PipeReading::Refused, file::FileReadStatus::CannotRead, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes in [" << c.minSize << ", " << c.maxSize << "], pipes "
                                        << (c.pipes == file::PipeReading::Read ? "read" : "refused"));
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const auto bytes = fixture::Noise(c.size, uint32_t(c.size));
        // Every byte is written and the write end closed before the read, so the reader meets
        // end-of-file after them; 3000 bytes fit within a Linux pipe's default buffer, so this
        // write does not block.
        ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
        close(ends[1]);
        const size_t descriptors = OpenDescriptorCount();

        // /proc/self/fd/N opens the pipe's read end again by path, as /dev/stdin would for piped
        // input.
        const file::FileReadResult result =
            file::ReadBoundedFile("/proc/self/fd/" + std::to_string(ends[0]), c.minSize, c.maxSize, c.pipes);

        EXPECT_EQ(result.status, c.expected);
        EXPECT_EQ(result.type, file::FileType::Pipe);
        EXPECT_EQ(result.size, c.sizeSeen);
        EXPECT_EQ(result.bytes, c.expected == file::FileReadStatus::Ok ? bytes : std::vector<uint8_t>{});
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
        // ends[0] was open before the count was taken, so it is closed only after the comparison.
        close(ends[0]);
    }
}

TEST_F(BoundedFileReadTest, FailedStepGivesCannotReadAndClosesTheFile) {
    const struct {
        const char* name;
        FileStep step;
        int error;
    } faults[] = {
        {"open", FileStep::Open, EACCES},
        {"fstat", FileStep::Fstat, EIO},
        {"read", FileStep::Read, EIO},
        {"file shrinks while read", FileStep::ShrinkingRead, EIO},
    };
    // 32768 bytes under a maximum of 65536, so the size never refuses the read and each CannotRead
    // comes from the injected fault.
    folder.Put("game.sav", fixture::Noise(32768, 1));
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        const size_t descriptors = OpenDescriptorCount();
        // The first call of the named step fails with the given errno.
        FailingFileOps ops(fault.step, 1, fault.error);
        file::FileReadResult result;
        {
            ScopedFileOps use(ops);
            result = file::ReadBoundedFile(path, 0, 65536);
        }

        EXPECT_TRUE(ops.Fired());
        EXPECT_EQ(result.status, file::FileReadStatus::CannotRead);
        EXPECT_TRUE(result.bytes.empty());
        // The count matches both when open fails and when a later step fails after the file was
        // opened, so the reader closes the file on each failure path.
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
    }
}

TEST_F(BoundedFileReadTest, PartialReadsAreJoined) {
    const auto bytes = fixture::Noise(32768, 1);
    folder.Put("game.sav", bytes);
    // With reads handed back in parts, the 32768 bytes must still arrive whole and in order.
    TricklingFileOps ops(1000);
    ScopedFileOps use(ops);

    file::FileReadResult result = file::ReadBoundedFile(path, 0, 65536);

    EXPECT_EQ(result.status, file::FileReadStatus::Ok);
    EXPECT_EQ(result.bytes, bytes);
}

// Appends to the file once its size has been learnt, as another program
// still writing it would.
class GrowingFileOps : public file::FileOps {
public:
    explicit GrowingFileOps(std::string path) : path_(std::move(path)) {}

    int Fstat(int fd, struct stat* info) override {
        int result = file::FileOps::Fstat(fd, info);
        // The append happens after the real fstat has returned, so the reader learnt 200 bytes
        // while the file now holds 210.
        std::ofstream(path_, std::ios::binary | std::ios::app) << "more bytes";
        return result;
    }

private:
    std::string path_;
};

TEST_F(BoundedFileReadTest, FileThatGrowsWhileReadGivesTheSizeItHadOnly) {
    const auto bytes = fixture::Noise(200, 1);
    folder.Put("game.sav", bytes);
    GrowingFileOps ops(path);
    ScopedFileOps use(ops);

    // The 200 bytes sit exactly at maxSize: reading past the learnt size would give 210 bytes and
    // WrongSize, so Ok with the first 200 shows the read stops at the size fstat gave.
    file::FileReadResult result = file::ReadBoundedFile(path, 100, 200);

    EXPECT_EQ(result.status, file::FileReadStatus::Ok);
    EXPECT_EQ(result.bytes, bytes);
}

// A file's start is what tells a save, a member file and a document apart,
// whatever the file's size.
TEST_F(BoundedFileReadTest, StartOfAFileIsItsFirstBytesAndItsSize) {
    const auto bytes = fixture::Noise(300, 7);
    folder.Put("game.sav", bytes);
    const struct {
        size_t count, expected;
    } cases[] = {{0, 0}, {100, 100}, {300, 300}, {1000, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        file::FileReadResult result = file::ReadFileStart(path, c.count);

        EXPECT_EQ(result.status, file::FileReadStatus::Ok);
        EXPECT_EQ(result.bytes, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(c.expected)));
        EXPECT_EQ(result.size, 300u);
        EXPECT_EQ(result.type, file::FileType::Regular);
    }
    ASSERT_EQ(mkfifo(folder.PathOf("pipe").c_str(), 0600), 0);
    // On a FIFO only the type is checked, and the call returning at all shows it did not wait for
    // a writer.
    EXPECT_EQ(file::ReadFileStart(folder.PathOf("pipe"), 100).type, file::FileType::Pipe);
}

}  // namespace
