#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace file {

// Writes size bytes into the file at path so that it stays the same file
// (see ReplaceBytes), or makes it when there is none (see WriteNewFile);
// which files are refused, see OpenWriteTarget. Whether the file holds the
// bytes, flushed. For the files the editor makes itself, such as a member
// file: a save goes through WriteSave, which backs it up first.
// All file calls go through CurrentFileOps().
bool WriteFileSafely(const std::string& path, const uint8_t* data, size_t size);

}  // namespace file
