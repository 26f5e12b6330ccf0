#pragma once
#include <cstdint>
#include <string>

namespace file {

// A file's device and inode are the file itself only where its file system
// gives it the same inode number at every mount. FAT and exFAT make the
// number from where the file's entry sits, or from a counter; FUSE and the
// network file systems from the order files are looked up in. After a card
// is plugged in again, another save may have the number a save had.

// Whether a file system of this type (statfs's f_type) keeps inode numbers.
bool KeepsInodeNumbers(int64_t fileSystemType);

// The same for the file system path lies on; false when statfs cannot tell.
bool InodeNumbersKeptAt(const std::string& path);

}  // namespace file
