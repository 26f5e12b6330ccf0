/*
 * Sends every file call through Pass, which counts the call and, while Hold is in force, blocks it
 * on a condition variable until Release or until five seconds pass. One mutex guards the held flag
 * and both counters. A test thread can therefore Hold, poll Waiting and Calls, and Release while
 * the program's calls are blocked.
 */
#include "support/HeldFileOps.h"

#include <chrono>

void HeldFileOps::Hold() {
    std::lock_guard lock(mutex_);
    // Only later calls are stopped; a call already past its wait goes on.
    held_ = true;
}

void HeldFileOps::Release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    // The flag is cleared under the lock, but the waiters are woken after the lock is dropped, so
    // each of them can take the mutex at once.
    released_.notify_all();
}

bool HeldFileOps::Waiting() {
    std::lock_guard lock(mutex_);
    return waiting_ > 0;
}

int HeldFileOps::Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
}

void HeldFileOps::Pass() {
    std::unique_lock lock(mutex_);
    ++calls_;
    ++waiting_;
    // A program that waits for its files on the window's thread would wait
    // for ever: the test that holds them then fails, as it must, and ends.
    if (!released_.wait_for(lock, std::chrono::seconds(5), [this] { return !held_; })) held_ = false;
    --waiting_;
}

// The comma runs Pass first, so the real call starts only once the hold is lifted, and the real
// call's answer is what gets returned.
int HeldFileOps::Open(const char* path, int flags, mode_t mode) { return Pass(), FileOps::Open(path, flags, mode); }
int HeldFileOps::Fstat(int fd, struct stat* info) { return Pass(), FileOps::Fstat(fd, info); }
int HeldFileOps::Stat(const char* path, struct stat* info) { return Pass(), FileOps::Stat(path, info); }
int HeldFileOps::Lstat(const char* path, struct stat* info) { return Pass(), FileOps::Lstat(path, info); }
ssize_t HeldFileOps::Read(int fd, void* buffer, size_t count) { return Pass(), FileOps::Read(fd, buffer, count); }
ssize_t HeldFileOps::Pread(int fd, void* buffer, size_t count, off_t offset) {
    return Pass(), FileOps::Pread(fd, buffer, count, offset);
}
ssize_t HeldFileOps::Pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    return Pass(), FileOps::Pwrite(fd, buffer, count, offset);
}
int HeldFileOps::Ftruncate(int fd, off_t length) { return Pass(), FileOps::Ftruncate(fd, length); }
int HeldFileOps::Fsync(int fd) { return Pass(), FileOps::Fsync(fd); }
int HeldFileOps::Close(int fd) { return Pass(), FileOps::Close(fd); }
int HeldFileOps::Unlink(const char* path) { return Pass(), FileOps::Unlink(path); }
int HeldFileOps::Rename(const char* from, const char* to) { return Pass(), FileOps::Rename(from, to); }
int HeldFileOps::Mkdir(const char* path, mode_t mode) { return Pass(), FileOps::Mkdir(path, mode); }
int HeldFileOps::Flock(int fd, int operation) { return Pass(), FileOps::Flock(fd, operation); }
