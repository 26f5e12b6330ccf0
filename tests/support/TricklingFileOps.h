#pragma once
#include "file/FileOps.h"

// The system's file calls, but each Read, Pread and Pwrite moves at most
// chunk bytes, as a signal or a slow device can make them do. Nothing
// fails: code that loops over partial reads and writes gets every byte
// through.
class TricklingFileOps : public file::FileOps {
public:
    explicit TricklingFileOps(size_t chunk) : chunk_(chunk) {}

    ssize_t Read(int fd, void* buffer, size_t count) override;
    ssize_t Pread(int fd, void* buffer, size_t count, off_t offset) override;
    ssize_t Pwrite(int fd, const void* buffer, size_t count, off_t offset) override;

private:
    size_t chunk_;
};
