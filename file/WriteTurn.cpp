#include "file/WriteTurn.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace file {

namespace {

// The files whose turn this process holds.
struct HeldTurns {
    std::mutex mutex;
    std::vector<std::pair<dev_t, ino_t>> files;
};

HeldTurns& Held() {
    static HeldTurns held;
    return held;
}

// path opened to be locked, when it is a regular file: looked at first, so
// that no pipe or device is opened. Opened to read only, so that a turn
// whose command writes nothing leaves no sign of a write behind for a
// program that watches the file (inotify's IN_CLOSE_WRITE).
Descriptor OpenToLock(FileOps& ops, const std::string& path, struct stat& info) {
    struct stat seen;
    if (ops.Stat(path.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode)) return Descriptor(ops, -1);
    Descriptor fd(ops, ops.Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0));
    if (!fd.IsOpen() || ops.Fstat(fd.Fd(), &info) != 0 || !S_ISREG(info.st_mode)) return Descriptor(ops, -1);
    return fd;
}

}  // namespace

WriteTurn::WriteTurn(Descriptor file, dev_t device, ino_t inode)
    : file_(std::move(file)), device_(device), inode_(inode) {
    HeldTurns& held = Held();
    const std::lock_guard<std::mutex> guard(held.mutex);
    held.files.emplace_back(device_, inode_);
}

WriteTurn::~WriteTurn() {
    HeldTurns& held = Held();
    const std::lock_guard<std::mutex> guard(held.mutex);
    const auto it = std::find(held.files.begin(), held.files.end(), std::make_pair(device_, inode_));
    if (it != held.files.end()) held.files.erase(it);
    // The descriptor closes after this, and the lock goes with it.
}

TurnTaken TakeWriteTurn(const std::string& path, std::chrono::milliseconds wait,
                        const std::function<void(const std::optional<FileHolder>&)>& waiting) {
    FileOps& ops = CurrentFileOps();
    struct stat info;
    Descriptor fd = OpenToLock(ops, path, info);
    if (!fd.IsOpen()) return {};
    const std::chrono::milliseconds unsaid = std::min(wait, kTurnWaitUnsaid);
    LockResult lock = LockForWrite(ops, fd.Fd(), unsaid);
    if (lock == LockResult::Busy && wait > unsaid) {
        waiting(WriteLockHolder(info.st_dev, info.st_ino));
        lock = LockForWrite(ops, fd.Fd(), wait - unsaid);
    }
    // A file system without locks: the write's own lock says so.
    if (lock == LockResult::Failed) return {};
    if (lock == LockResult::Busy) return {lock, nullptr, WriteLockHolder(info.st_dev, info.st_ino)};
    return {LockResult::Taken, std::make_unique<WriteTurn>(std::move(fd), info.st_dev, info.st_ino), std::nullopt};
}

bool HoldsWriteTurn(dev_t device, ino_t inode) {
    HeldTurns& held = Held();
    const std::lock_guard<std::mutex> guard(held.mutex);
    return std::find(held.files.begin(), held.files.end(), std::make_pair(device, inode)) != held.files.end();
}

}  // namespace file
