#pragma once
#include <cstdint>
#include <span>

#include "file/FileOps.h"

namespace file {

enum class Replaced {
    Written,      // the file holds the new bytes, flushed
    PutBack,      // writing them failed; the file holds its old bytes again, flushed
    LeftChanged,  // putting the old bytes back failed too: the file may hold a mix
};

// Puts newBytes into the open file fd, which holds oldBytes, in place: the
// file stays the same inode, so its owner, group, permissions, ACL,
// extended attributes and other hard links all keep and all see the new
// bytes, and a program that has it open writes into the file the player
// sees. A failure puts oldBytes back.
Replaced ReplaceBytes(FileOps& ops, int fd, std::span<const uint8_t> oldBytes, std::span<const uint8_t> newBytes);

// Makes the open file fd hold bytes, flushed to disk, where it held at most
// lengthBefore bytes: written, cut to length when shorter, flushed.
bool PutBytes(FileOps& ops, int fd, std::span<const uint8_t> bytes, size_t lengthBefore);

}  // namespace file
