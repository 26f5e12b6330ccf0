/*
 * Gives every file call one overridable entry point. FileOps methods forward to the POSIX calls,
 * and a process-wide atomic pointer chooses which FileOps CurrentFileOps hands out, starting at a
 * static system instance. UseFileOps swaps that pointer and returns the old one, so a test can
 * restore it afterwards.
 */
#include "file/FileOps.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace file {

namespace {

// A signal arriving mid-call must not turn into a failed save or load.
template <typename Call>
auto RetryOnInterrupt(Call call) {
    // The result keeps the call's own return type (int or ssize_t), so -1 and short counts reach
    // the caller unchanged.
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

FileOps systemOps;
std::atomic<FileOps*> currentOps{&systemOps};

}  // namespace

int FileOps::Open(const char* path, int flags, mode_t mode) {
    return RetryOnInterrupt([&] { return ::open(path, flags, mode); });
}

int FileOps::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }

int FileOps::Stat(const char* path, struct stat* info) { return ::stat(path, info); }

int FileOps::Lstat(const char* path, struct stat* info) { return ::lstat(path, info); }

ssize_t FileOps::Read(int fd, void* buffer, size_t count) {
    return RetryOnInterrupt([&] { return ::read(fd, buffer, count); });
}

ssize_t FileOps::Pread(int fd, void* buffer, size_t count, off_t offset) {
    return RetryOnInterrupt([&] { return ::pread(fd, buffer, count, offset); });
}

ssize_t FileOps::Pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    return RetryOnInterrupt([&] { return ::pwrite(fd, buffer, count, offset); });
}

int FileOps::Ftruncate(int fd, off_t length) {
    return RetryOnInterrupt([&] { return ::ftruncate(fd, length); });
}

int FileOps::Fsync(int fd) {
    return RetryOnInterrupt([&] { return ::fsync(fd); });
}

// Never retried: Linux frees the descriptor even when close reports EINTR,
// and a second close could hit a descriptor opened since.
int FileOps::Close(int fd) { return ::close(fd); }

int FileOps::Unlink(const char* path) { return ::unlink(path); }

int FileOps::Rename(const char* from, const char* to) { return ::rename(from, to); }

int FileOps::Mkdir(const char* path, mode_t mode) { return ::mkdir(path, mode); }

int FileOps::Flock(int fd, int operation) {
    return RetryOnInterrupt([&] { return ::flock(fd, operation); });
}

FileOps& CurrentFileOps() { return *currentOps.load(); }

FileOps* UseFileOps(FileOps* ops) {
    // A null argument maps to systemOps, so the pointer never holds null and CurrentFileOps can
    // dereference it without a check.
    FileOps* previous = currentOps.exchange(ops ? ops : &systemOps);
    return previous;
}

}  // namespace file
