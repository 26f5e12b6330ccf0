#pragma once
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

}  // namespace file
