#include "file/Backups.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

#include "file/BackupFolder.h"
#include "file/BoundedFileRead.h"
#include "file/FlushedFile.h"
#include "file/SaveFolders.h"
#include "file/WriteUnderWay.h"

namespace file {

namespace {

namespace fs = std::filesystem;

// Larger than any save; a larger file at the save's path is none, and no
// note is looked for by its bytes.
constexpr size_t kLargestSaveLookedAt = 1 << 20;

// The backups in folder under their own names, oldest first: their names
// sort as their times. Only regular files named as backups count; the file
// naming the save, a note of a write under way and a temporary a kill left
// are none.
std::vector<std::string> BackupNamesIn(const std::string& folder, std::error_code& error) {
    std::vector<std::string> names;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code typeError;
        if (PartsOfBackupName(name) && entry->symlink_status(typeError).type() == fs::file_type::regular)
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
        if (PartsOfBackupName(inner) && PartialNameOf(inner) == name) ops.Unlink(entry->path().c_str());
    }
}

// Every backup in folder, those a note of a write has taken too.
std::optional<FileError> AddBackupsIn(const std::string& folder, std::vector<Backup>& backups) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code typeError;
        if (entry->symlink_status(typeError).type() != fs::file_type::regular) continue;
        Backup backup{name, entry->path().string(), {}, 0, false};
        if (const auto parts = PartsOfBackupName(name)) {
            backup.time = parts->time;
            backup.torn = parts->torn;
        } else if (const auto note = NoteOfName(name); note && note->withBackup) {
            backup.name = BackupNameOf(*note);
            backup.time = note->time;
            backup.torn = note->beforeTorn;
        } else {
            continue;
        }
        std::error_code sizeError;
        backup.size = fs::file_size(backup.path, sizeError);
        if (!sizeError) backups.push_back(std::move(backup));
    }
    if (error && error != std::errc::no_such_file_or_directory) return FileError{folder, error.value()};
    return std::nullopt;
}

}  // namespace

void SortNewestFirst(std::vector<Backup>& backups) {
    std::sort(backups.begin(), backups.end(),
              [](const Backup& a, const Backup& b) { return a.time != b.time ? a.time > b.time : a.path > b.path; });
}

BackupList BackupsIn(const std::string& folder) {
    BackupList list;
    list.error = AddBackupsIn(folder, list.backups);
    SortNewestFirst(list.backups);
    return list;
}

BackupList ListBackups(const std::string& savePath) {
    BackupList list;
    const std::string resolved = ResolvedSavePath(savePath);
    if (resolved.empty()) return list;
    std::optional<FileIdentity> identity;
    struct stat info;
    if (::stat(resolved.c_str(), &info) == 0) identity = IdentityOf(info);
    std::vector<std::string> folders = FoldersOfSave(resolved, identity);
    // A save whose last write was cut off while its card was mounted elsewhere.
    if (identity) {
        const FileReadResult read = ReadBoundedFile(resolved, 0, kLargestSaveLookedAt);
        if (read.status == FileReadStatus::Ok)
            for (const FoundNote& note : NotesOfSave(SeenAt(resolved, *identity, read.bytes)))
                if (std::find(folders.begin(), folders.end(), note.folder) == folders.end()) folders.push_back(note.folder);
    }
    for (const std::string& folder : folders)
        if (auto error = AddBackupsIn(folder, list.backups)) {
            list.error = error;
            return list;
        }
    SortNewestFirst(list.backups);
    return list;
}

std::optional<std::vector<uint8_t>> ReadBackup(const Backup& backup, size_t maxSize) {
    FileReadResult read = ReadBoundedFile(backup.path, 0, maxSize);
    if (read.status != FileReadStatus::Ok) return std::nullopt;
    return std::move(read.bytes);
}

BackupKept KeepBackup(FileOps& ops, const std::string& folder, std::span<const uint8_t> bytes, BackupTime now,
                      bool torn) {
    RemovePartialBackups(ops, folder);
    std::error_code listError;
    const std::vector<std::string> names = BackupNamesIn(folder, listError);
    if (listError) return {"", now, false, FileError{folder, listError.value()}};
    BackupTime time = now;
    if (!names.empty()) {
        const std::string& newest = names.back();
        const BackupNameParts parts = *PartsOfBackupName(newest);
        const FileReadResult held = ReadBoundedFile(folder + "/" + newest, bytes.size(), bytes.size());
        if (parts.torn == torn && held.status == FileReadStatus::Ok &&
            std::equal(held.bytes.begin(), held.bytes.end(), bytes.begin()))
            return {newest, parts.time, false, std::nullopt};
        time = std::max(now, parts.time + std::chrono::microseconds(1));
    }
    const std::string name = BackupNameOf(time, torn);
    if (auto error = PutFlushedFile(ops, folder, name, bytes)) return {"", time, false, error};
    return {name, time, true, std::nullopt};
}

std::vector<bool> KeptBackups(const std::vector<bool>& torn) {
    const size_t count = torn.size();
    if (count <= kBackupsKept) return std::vector<bool>(count, true);
    // The first, the newest, the torn ones, and the newest whole one before each.
    std::vector<bool> kept(count, false);
    kept[0] = true;
    for (size_t i = count - kBackupsKept; i < count; ++i) kept[i] = true;
    for (size_t i = 0; i < count; ++i) {
        if (!torn[i]) continue;
        kept[i] = true;
        for (size_t before = i; before-- > 0;)
            if (!torn[before]) {
                kept[before] = true;
                break;
            }
    }
    return kept;
}

void PruneBackups(FileOps& ops, const std::string& folder) {
    std::error_code error;
    const std::vector<std::string> names = BackupNamesIn(folder, error);
    if (error || names.size() <= kBackupsKept) return;
    std::vector<bool> torn;
    for (const std::string& name : names) torn.push_back(PartsOfBackupName(name)->torn);
    const std::vector<bool> kept = KeptBackups(torn);
    for (size_t i = 0; i < names.size(); ++i)
        if (!kept[i]) ops.Unlink((folder + "/" + names[i]).c_str());
}

}  // namespace file
