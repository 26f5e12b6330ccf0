#include "file/WriteLock.h"

#include <cerrno>
#include <sys/file.h>
#include <thread>

namespace file {

LockResult LockForWrite(FileOps& ops, int fd, std::chrono::milliseconds wait) {
    constexpr std::chrono::milliseconds kRetryEvery{20};
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Asked without blocking and tried again, so the wait has an end.
    while (ops.Flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return LockResult::Failed;
        if (std::chrono::steady_clock::now() >= deadline) return LockResult::Busy;
        std::this_thread::sleep_for(kRetryEvery);
    }
    return LockResult::Taken;
}

}  // namespace file
