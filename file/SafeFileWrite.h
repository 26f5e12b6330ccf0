#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace file {

enum class WriteOutcome {
    Written,        // the file holds the new bytes, flushed to disk
    ChangedOnDisk,  // the file no longer holds what the editor expected; nothing was written
    Failed,         // the file holds its old bytes (see below)
};

// Writes bytes into the file at path so that it stays the same file: its
// owner, group, permissions, ACL, extended attributes and other hard links
// all keep, and all see the new bytes. A symbolic link is followed to the
// file it names; a link pointing nowhere, a folder, a FIFO or a device is
// refused, and so is a file that nobody may write, even when we could.
// A file that does not exist yet is created with the permissions the umask
// allows.
//
// With expectedOnDisk, the file must hold exactly those bytes (the ones the
// editor last read from it or wrote to it), else nothing is written and the
// answer is ChangedOnDisk; a file that has gone counts as changed too.
//
// Failed leaves the file with its old bytes. Only if putting them back fails
// as well may the file hold a mix of old and new; then a complete, flushed
// copy of the new bytes stays beside it, named by WriteCopyName.
// All file calls go through CurrentFileOps().
WriteOutcome WriteFileInPlace(const std::string& path, std::span<const uint8_t> bytes,
                              const std::vector<uint8_t>* expectedOnDisk);

// WriteFileInPlace with no comparison: whether the bytes were written.
bool WriteFileSafely(const std::string& path, const uint8_t* data, size_t size);

}  // namespace file
