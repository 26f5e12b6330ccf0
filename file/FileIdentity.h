#pragma once
#include <cstdint>
#include <sys/stat.h>

namespace file {

// A file as the system knows it, whatever name it is reached by: its device
// and inode. Two hard links, or a link and what it points at, are one file.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity IdentityOf(const struct stat& info) {
    return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

}  // namespace file
