#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "file/FileOps.h"

namespace file {

// Writes every byte at its offset from the start of fd, carrying on after
// partial writes; false at the first call that moves nothing.
bool WriteAll(FileOps& ops, int fd, std::span<const uint8_t> bytes);

// Reads fd from its start to its end, which must come where size says: a
// file that changes length while it is read is being written by someone
// else, and its bytes are no snapshot.
bool ReadWhole(FileOps& ops, int fd, size_t size, std::vector<uint8_t>& bytes);

}  // namespace file
