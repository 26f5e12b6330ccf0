#pragma once
#include <condition_variable>
#include <mutex>

#include "file/FileOps.h"

// The system's file calls, each waiting while the test holds them back, as
// on a disk that takes seconds a call: the test sees the program while it
// waits for its files, then lets them through. Held more than 5 s, they go
// through of themselves.
class HeldFileOps : public file::FileOps {
public:
    void Hold();
    void Release();
    // Whether a call waits now.
    bool Waiting();
    // How many calls came, waiting or not.
    int Calls();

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
    void Pass();

    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    int waiting_ = 0;
    int calls_ = 0;
};
