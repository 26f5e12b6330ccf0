#pragma once
#include <chrono>

#include "file/FileOps.h"

namespace file {

// How long a write waits for another writer of the same file to finish: a
// write of a save takes milliseconds, so a lock held longer belongs to a
// writer that is stuck.
inline constexpr std::chrono::milliseconds kLockWait{5000};

enum class LockResult {
    Taken,   // fd holds the exclusive lock until it is closed
    Busy,    // another writer held it all the wait long
    Failed,  // the lock call failed; errno says why
};

// Takes the exclusive lock (flock) on the open file fd, trying again for up
// to wait while another writer holds it. Every Quorvane, window or terminal
// program, takes it around the whole of a write, so two of them writing one
// save go one after the other and the second sees what the first wrote.
// Programs that take no lock, such as an emulator, are not held back by it.
LockResult LockForWrite(FileOps& ops, int fd, std::chrono::milliseconds wait);

}  // namespace file
