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

// How many backups of each save are kept: the newest ones, and besides them
// the first (the save as Quorvane first met it, so the original can always
// be put back) and every backup of torn bytes with the backup made before
// it, which holds the save from before the write that tore it.
inline constexpr size_t kBackupsKept = 20;

// One backup of a save: the bytes the save held just before a write.
struct Backup {
    std::string name;  // "2025-03-14T09-26-53.123456Z.sav", the time it was made
    std::string path;  // its full path; while its write is under way, or was cut off, the note's
    BackupTime time;
    uint64_t size = 0;   // in bytes
    bool torn = false;  // the bytes a write that never finished left in the save
};

struct BackupList {
    std::vector<Backup> backups;     // newest first
    std::optional<FileError> error;  // a folder of the save is there but cannot be read
};

// The backups of the save at path (which may be gone since), whichever of
// its names a write went through (see SaveFolders.h, WriteUnderWay.h);
// none when no write of it has kept one.
BackupList ListBackups(const std::string& savePath);

// Backups of one save or of several, newest first, as every list gives them.
void SortNewestFirst(std::vector<Backup>& backups);

// The backups in one save's folder (see BackupFolder.h), newest first.
BackupList BackupsIn(const std::string& folder);

// A backup's bytes; nullopt when it is gone, unreadable or larger than maxSize.
std::optional<std::vector<uint8_t>> ReadBackup(const Backup& backup, size_t maxSize);

struct BackupKept {
    std::string name;  // the backup that holds the bytes
    BackupTime time;
    bool added = false;
    std::optional<FileError> error;  // no backup holds them
};

// Makes sure the newest backup in a save's folder holds bytes, marked torn
// or not: the newest one already may, else a new one is made, flushed, and
// named by now, or by just after the newest backup's time when the clock
// shows an earlier one, so that names keep the order the backups were made
// in. The new name reaches the disk with the folder's next flush.
BackupKept KeepBackup(FileOps& ops, const std::string& folder, std::span<const uint8_t> bytes, BackupTime now,
                      bool torn = false);

// Which backups of one save are kept (see kBackupsKept), given whether each
// is torn, oldest first: true for each one kept.
std::vector<bool> KeptBackups(const std::vector<bool>& tornOldestFirst);

// Removes the backups in a save's folder that are kept no longer (see
// kBackupsKept); one that cannot be removed stays, harming nothing.
void PruneBackups(FileOps& ops, const std::string& folder);

}  // namespace file
