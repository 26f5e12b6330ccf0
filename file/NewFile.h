#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "file/FileError.h"
#include "file/FileOps.h"

namespace file {

// Makes a file at path, where there is none, holding bytes, flushed, with
// the permissions the umask allows, as for any file the user creates. A new
// file has nothing to lose: it is created exclusively, and removed again if
// writing it fails. A kill leaves it incomplete.
std::optional<FileError> WriteNewFile(FileOps& ops, const std::string& path, std::span<const uint8_t> bytes);

}  // namespace file
