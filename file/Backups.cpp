#include "file/Backups.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "file/BackupFolder.h"
#include "file/BoundedFileRead.h"
#include "file/FlushedFile.h"

namespace file {

namespace {

namespace fs = std::filesystem;

// The backups in folder, oldest first: their names sort as their times.
// Only regular files named as backups count; the file naming the save, the
// note of a write under way and a temporary a kill left are none.
std::vector<std::string> BackupNamesIn(const std::string& folder, std::error_code& error) {
    std::vector<std::string> names;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code typeError;
        if (TimeOfBackupName(name) && entry->symlink_status(typeError).type() == fs::file_type::regular)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A backup's temporary, a killed write left: the lock around every write
// of the save means no write is making one now.
void RemovePartialBackups(FileOps& ops, const std::string& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // ".NAME.partial": the backup's name lies between the dots.
        const std::string inner = name.size() > 2 ? name.substr(1, name.rfind('.') - 1) : "";
        if (TimeOfBackupName(inner) && PartialNameOf(inner) == name) ops.Unlink(entry->path().c_str());
    }
}

}  // namespace

BackupList ListBackups(const std::string& savePath) {
    BackupList list;
    const std::string folder = BackupFolderFor(ResolvedSavePath(savePath));
    if (folder.empty()) return list;
    std::error_code error;
    std::vector<std::string> names = BackupNamesIn(folder, error);
    if (error == std::errc::no_such_file_or_directory) return list;
    if (error) {
        list.error = FileError{folder, error.value()};
        return list;
    }
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        Backup backup{*name, folder + "/" + *name, *TimeOfBackupName(*name), 0};
        std::error_code sizeError;
        backup.size = fs::file_size(backup.path, sizeError);
        if (!sizeError) list.backups.push_back(std::move(backup));
    }
    return list;
}

std::optional<std::vector<uint8_t>> ReadBackup(const Backup& backup, size_t maxSize) {
    FileReadResult read = ReadBoundedFile(backup.path, 0, maxSize);
    if (read.status != FileReadStatus::Ok) return std::nullopt;
    return std::move(read.bytes);
}

BackupKept KeepBackup(FileOps& ops, const std::string& folder, std::span<const uint8_t> bytes, BackupTime now) {
    RemovePartialBackups(ops, folder);
    std::error_code listError;
    const std::vector<std::string> names = BackupNamesIn(folder, listError);
    if (listError) return {"", false, FileError{folder, listError.value()}};
    BackupTime time = now;
    if (!names.empty()) {
        const std::string& newest = names.back();
        const FileReadResult held = ReadBoundedFile(folder + "/" + newest, bytes.size(), bytes.size());
        if (held.status == FileReadStatus::Ok && std::equal(held.bytes.begin(), held.bytes.end(), bytes.begin()))
            return {newest, false, std::nullopt};
        time = std::max(now, *TimeOfBackupName(newest) + std::chrono::microseconds(1));
    }
    const std::string name = BackupNameOf(time);
    if (auto error = PutFlushedFile(ops, folder, name, bytes)) return {"", false, error};
    return {name, true, std::nullopt};
}

void PruneBackups(FileOps& ops, const std::string& folder) {
    std::error_code error;
    const std::vector<std::string> names = BackupNamesIn(folder, error);
    if (error || names.size() <= kBackupsKept) return;
    for (size_t i = 0; i < names.size() - kBackupsKept; ++i) ops.Unlink((folder + "/" + names[i]).c_str());
}

}  // namespace file
