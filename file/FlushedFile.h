#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "file/FileError.h"
#include "file/FileOps.h"

namespace file {

// Puts bytes into folder/name whole or not at all, readable by the user
// alone: they go to a temporary name beside it first (".NAME.partial",
// replacing one a killed run left), are flushed, and are renamed to name,
// replacing what was there; so a file at name is never partial. The rename
// reaches the disk with the folder's next flush (SyncFolder), left to the
// caller so that several files can share one. A failure leaves name as it
// was and nothing at the temporary name.
std::optional<FileError> PutFlushedFile(FileOps& ops, const std::string& folder, const std::string& name,
                                        std::span<const uint8_t> bytes);

// The temporary name PutFlushedFile writes name under.
std::string PartialNameOf(const std::string& name);

}  // namespace file
