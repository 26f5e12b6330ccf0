/*
 * Stands in for the system's file calls, passing each one through to file::FileOps unless an armed
 * fault strikes it. Each override names the FileStep kinds its call can fail as and asks Strike.
 * Strike counts the call against every fault of those kinds and hands back the first fault whose
 * turn has come. The override then fails with that fault's errno or, for the read and write steps,
 * misbehaves in the way the step describes. The flags shrunk_ and diskFull_ keep a shrinking read
 * or a short write in force for every later call, and Fired reports whether each fault got its
 * turn.
 */
#include "support/FailingFileOps.h"

#include <algorithm>
#include <fcntl.h>

namespace {

// Sets errno and answers -1, the way a failing system call does.
int Fail(int error) {
    errno = error;
    return -1;
}

}  // namespace

FailingFileOps::FailingFileOps(FileStep step, int occurrence, int error)
    : FailingFileOps(std::vector<FileFault>{{step, occurrence, error}}) {}

// Each fault gets its own call counter, so two faults on one step count the same calls separately:
// {Fsync, 1} and {Fsync, 3} strike the first and the third Fsync.
FailingFileOps::FailingFileOps(std::vector<FileFault> faults) {
    for (const FileFault& fault : faults) faults_.push_back({fault});
}

bool FailingFileOps::Fired() const {
    // With no faults at all this answers true, as all_of does on an empty range.
    return std::all_of(faults_.begin(), faults_.end(), [](const Armed& armed) { return armed.fired; });
}

const FileFault* FailingFileOps::Strike(std::initializer_list<FileStep> steps) {
    const FileFault* striking = nullptr;
    for (Armed& armed : faults_) {
        // A call is counted by every fault whose step is among steps, not only by the fault that
        // strikes, so each counter keeps pace with the calls.
        if (std::find(steps.begin(), steps.end(), armed.fault.step) == steps.end()) continue;
        ++armed.calls;
        int occurrence = armed.fault.occurrence;
        // Only the first matching fault in list order can strike a given call; with kEveryCall (0)
        // a fault strikes each call, because calls is at least 1 after the increment and so never
        // equals 0.
        if (!striking && (occurrence == kEveryCall || armed.calls == occurrence)) {
            armed.fired = true;
            striking = &armed.fault;
        }
    }
    return striking;
}

int FailingFileOps::Open(const char* path, int flags, mode_t mode) {
    // O_CREAT in flags decides the step, so a fault on Create spares opens of existing files and a
    // fault on Open spares creations.
    if (const FileFault* fault = Strike({(flags & O_CREAT) ? FileStep::Create : FileStep::Open}))
        return Fail(fault->error);
    return file::FileOps::Open(path, flags, mode);
}

int FailingFileOps::Fstat(int fd, struct stat* info) {
    if (const FileFault* fault = Strike({FileStep::Fstat})) return Fail(fault->error);
    return file::FileOps::Fstat(fd, info);
}

int FailingFileOps::Stat(const char* path, struct stat* info) {
    if (const FileFault* fault = Strike({FileStep::Stat})) return Fail(fault->error);
    return file::FileOps::Stat(path, info);
}

int FailingFileOps::Lstat(const char* path, struct stat* info) {
    if (const FileFault* fault = Strike({FileStep::Lstat})) return Fail(fault->error);
    return file::FileOps::Lstat(path, info);
}

ssize_t FailingFileOps::Read(int fd, void* buffer, size_t count) {
    // Once a shrinking read has struck, every read answers 0 at once, before Strike, so later
    // reads are counted by no fault.
    if (shrunk_) return 0;
    // Read and Pread strike the same two steps, so a fault's occurrence counts both kinds of call
    // together: {Read, 2} fails whichever of them comes second.
    const FileFault* fault = Strike({FileStep::Read, FileStep::ShrinkingRead});
    if (!fault) return file::FileOps::Read(fd, buffer, count);
    if (fault->step == FileStep::Read) return Fail(fault->error);
    shrunk_ = true;
    // Half of count, rounded down: a read of 32768 bytes moves at most 16384.
    return file::FileOps::Read(fd, buffer, count / 2);
}

ssize_t FailingFileOps::Pread(int fd, void* buffer, size_t count, off_t offset) {
    if (shrunk_) return 0;
    const FileFault* fault = Strike({FileStep::Read, FileStep::ShrinkingRead});
    if (!fault) return file::FileOps::Pread(fd, buffer, count, offset);
    if (fault->step == FileStep::Read) return Fail(fault->error);
    shrunk_ = true;
    return file::FileOps::Pread(fd, buffer, count / 2, offset);
}

ssize_t FailingFileOps::Pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    // diskFull_ holds the errno of a short write that already struck; from then on each Pwrite
    // fails with it before Strike and counts toward no fault.
    if (diskFull_) return Fail(diskFull_);
    const FileFault* fault = Strike({FileStep::Write, FileStep::ShortWrite, FileStep::ZeroWrite});
    if (!fault) return file::FileOps::Pwrite(fd, buffer, count, offset);
    switch (fault->step) {
        // A zero answer leaves diskFull_ unset, so the next Pwrite goes on as normal.
        case FileStep::ZeroWrite: return 0;
        case FileStep::ShortWrite: diskFull_ = fault->error; return file::FileOps::Pwrite(fd, buffer, count / 2, offset);
        default: return Fail(fault->error);
    }
}

int FailingFileOps::Ftruncate(int fd, off_t length) {
    if (const FileFault* fault = Strike({FileStep::Ftruncate})) return Fail(fault->error);
    return file::FileOps::Ftruncate(fd, length);
}

int FailingFileOps::Fsync(int fd) {
    if (const FileFault* fault = Strike({FileStep::Fsync})) return Fail(fault->error);
    return file::FileOps::Fsync(fd);
}

int FailingFileOps::Close(int fd) {
    if (const FileFault* fault = Strike({FileStep::Close})) {
        // The descriptor is really closed before the failure is reported, so the caller's handling
        // of a failed close is tested without the file staying open.
        file::FileOps::Close(fd);
        return Fail(fault->error);
    }
    return file::FileOps::Close(fd);
}

int FailingFileOps::Unlink(const char* path) {
    if (const FileFault* fault = Strike({FileStep::Unlink})) return Fail(fault->error);
    return file::FileOps::Unlink(path);
}

int FailingFileOps::Rename(const char* from, const char* to) {
    if (const FileFault* fault = Strike({FileStep::Rename})) return Fail(fault->error);
    return file::FileOps::Rename(from, to);
}

int FailingFileOps::Mkdir(const char* path, mode_t mode) {
    if (const FileFault* fault = Strike({FileStep::Mkdir})) return Fail(fault->error);
    return file::FileOps::Mkdir(path, mode);
}

int FailingFileOps::Flock(int fd, int operation) {
    if (const FileFault* fault = Strike({FileStep::Flock})) return Fail(fault->error);
    return file::FileOps::Flock(fd, operation);
}
