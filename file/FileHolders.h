#pragma once
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace file {

// A process that has a file open.
struct FileHolder {
    pid_t pid = 0;
    std::string program;  // its name as the kernel keeps it (/proc/PID/comm), at most 15 bytes
};

// The other processes that have the file (device and inode) open, found
// through /proc: an emulator still running the game writes its own copy
// over the file when the game saves or the emulator closes. This process is
// never among them, and a process whose descriptors we may not look at is
// passed over. A file opened by mapping it alone, without a descriptor
// kept, is not seen.
std::vector<FileHolder> OtherProcessesHolding(dev_t device, ino_t inode);

// Whether holder is one of Quorvane's own programs (the editor window,
// Quorvane PC, quorvane-save), by the name its program runs as. Each takes
// the write lock before it writes a save, so one that has the save open
// waits its turn (see WriteTurn.h), where an emulator would write over it.
bool IsQuorvane(const FileHolder& holder);

// The process that holds the write lock (flock) of the file (device and
// inode), as the kernel lists it in /proc/locks; none where it holds no
// lock or cannot be told.
std::optional<FileHolder> WriteLockHolder(dev_t device, ino_t inode);

}  // namespace file
