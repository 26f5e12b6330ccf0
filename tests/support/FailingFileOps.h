#pragma once
#include <cerrno>
#include <initializer_list>
#include <vector>

#include "file/FileOps.h"
#include "support/ScopedFileOps.h"

// The file call FailingFileOps breaks, and how.
enum class FileStep {
    Stat,           // Stat answers -1
    Lstat,          // Lstat answers -1
    Open,           // Open without O_CREAT (an existing file or a folder) answers -1
    Create,         // Open with O_CREAT answers -1; nothing is created
    Fstat,          // Fstat answers -1
    Read,           // Read or Pread answers -1
    ShrinkingRead,  // Read or Pread moves half the bytes asked for; every
                    // later one answers 0, as when the file shrinks under
                    // the reader
    Write,          // Pwrite answers -1; nothing is written
    ShortWrite,     // Pwrite moves half the bytes asked for; every later
                    // Pwrite answers -1, as when the disk fills up
    ZeroWrite,      // Pwrite answers 0; later Pwrites work again
    Ftruncate,      // Ftruncate answers -1; the length stays
    Fsync,          // Fsync answers -1
    Close,          // Close really closes, then answers -1 (as Linux does)
    Unlink,         // Unlink answers -1; nothing is removed
    Rename,         // Rename answers -1; both names stay as they were
    Mkdir,          // Mkdir answers -1; no folder is made
    Flock,          // Flock answers -1; no lock is taken
};

// One call that goes wrong: the occurrence-th call of step (1 = the first;
// FailingFileOps::kEveryCall = all of them), with errno set to error.
struct FileFault {
    FileStep step;
    int occurrence = 1;
    int error = EIO;
};

// The system's file calls, except for the calls chosen to go wrong. Install
// it with ScopedFileOps:
//
//     FailingFileOps ops(FileStep::Fsync);
//     ScopedFileOps use(ops);
//     EXPECT_FALSE(file::WriteFileSafely(path, data, size));
//     EXPECT_TRUE(ops.Fired());
//
// Several faults at once reach what runs only after a first failure:
//
//     FailingFileOps ops({{FileStep::Fsync, 3}, {FileStep::Ftruncate, 1}});
class FailingFileOps : public file::FileOps {
public:
    static constexpr int kEveryCall = 0;

    explicit FailingFileOps(FileStep step, int occurrence = 1, int error = EIO);
    explicit FailingFileOps(std::vector<FileFault> faults);

    // Whether every fault has struck; a test whose code never reached a
    // chosen call proves nothing.
    bool Fired() const;

    int Open(const char* path, int flags, mode_t mode) override;
    int Fstat(int fd, struct stat* info) override;
    int Stat(const char* path, struct stat* info) override;
    int Lstat(const char* path, struct stat* info) override;
    ssize_t Read(int fd, void* buffer, size_t count) override;
    ssize_t Pread(int fd, void* buffer, size_t count, off_t offset) override;
    ssize_t Pwrite(int fd, const void* buffer, size_t count, off_t offset) override;
    int Ftruncate(int fd, off_t length) override;
    int Fsync(int fd) override;
    int Close(int fd) override;
    int Unlink(const char* path) override;
    int Rename(const char* from, const char* to) override;
    int Mkdir(const char* path, mode_t mode) override;
    int Flock(int fd, int operation) override;

private:
    struct Armed {
        FileFault fault;
        int calls = 0;
        bool fired = false;
    };

    // Counts one call for every fault on any of steps, the ways one system
    // call can go wrong; answers the fault that strikes it, or nullptr.
    const FileFault* Strike(std::initializer_list<FileStep> steps);
    std::vector<Armed> faults_;
    bool shrunk_ = false;   // a shrunk file stays short
    int diskFull_ = 0;      // a full disk stays full: the error every write gets
};
