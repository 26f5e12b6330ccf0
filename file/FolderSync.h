#pragma once
#include <optional>
#include <string>

#include "file/FileError.h"
#include "file/FileOps.h"

namespace file {

// Flushes the names made, renamed or removed in folder to disk. A file
// system that cannot flush a folder (EINVAL) has no stronger promise to
// give; refusing there would refuse every write on it.
std::optional<FileError> SyncFolder(FileOps& ops, const std::string& folder);

// Makes folder (an absolute path) and the missing folders above it, 0700,
// each flushed into its parent so that what is kept in it survives a power
// cut. A folder that is there costs one call.
std::optional<FileError> MakeFolders(FileOps& ops, const std::string& folder);

}  // namespace file
