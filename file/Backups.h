#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "file/BackupName.h"
#include "file/FileError.h"
#include "file/FileOps.h"

namespace file {

// How many backups of each save are kept: the newest ones.
inline constexpr size_t kBackupsKept = 20;

// One backup of a save: the bytes the save held just before a write.
struct Backup {
    std::string name;  // "2025-03-14T09-26-53.123456Z.sav", the time it was made
    std::string path;  // its full path
    BackupTime time;
    uint64_t size = 0;  // in bytes
};

struct BackupList {
    std::vector<Backup> backups;     // newest first
    std::optional<FileError> error;  // the save's folder is there but cannot be read
};

// The backups of the save at path (which may be gone since); none when no
// write of it has kept one.
BackupList ListBackups(const std::string& savePath);

// A backup's bytes; nullopt when it is gone, unreadable or larger than maxSize.
std::optional<std::vector<uint8_t>> ReadBackup(const Backup& backup, size_t maxSize);

struct BackupKept {
    std::string name;  // the backup that holds the bytes
    bool added = false;
    std::optional<FileError> error;  // no backup holds them
};

// Makes sure the newest backup in a save's folder holds bytes: the newest
// one already may, else a new one is made, flushed, and named by now, or by
// just after the newest backup's time when the clock shows an earlier one,
// so that names keep the order the backups were made in. The new name
// reaches the disk with the folder's next flush.
BackupKept KeepBackup(FileOps& ops, const std::string& folder, std::span<const uint8_t> bytes, BackupTime now);

// Removes all but the kBackupsKept newest backups in a save's folder; one
// that cannot be removed stays, harming nothing.
void PruneBackups(FileOps& ops, const std::string& folder);

}  // namespace file
