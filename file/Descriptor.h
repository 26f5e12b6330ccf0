#pragma once
#include <utility>

#include "file/FileOps.h"

namespace file {

// A descriptor closed exactly once: by Close, or when it goes out of scope.
class Descriptor {
public:
    Descriptor(FileOps& ops, int fd) : ops_(&ops), fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(Descriptor&& other) noexcept : ops_(other.ops_), fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }

    // A failed close may mean bytes never reached the disk; the descriptor
    // is gone either way, so it is never closed twice.
    bool Close() {
        if (fd_ < 0) return true;
        int result = ops_->Close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    FileOps* ops_;
    int fd_;
};

}  // namespace file
