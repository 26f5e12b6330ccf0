#pragma once
// What the backups folder holds for a save, read with the library's own
// listing and the standard library, never through FileOps, so a test sees
// the disk as it is whatever ops it has installed.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "file/BackupFolder.h"
#include "file/Backups.h"
#include "file/WriteNote.h"
#include "file/WriteUnderWay.h"

inline std::string BackupFolderOfSave(const std::string& savePath) {
    return file::BackupFolderFor(file::ResolvedSavePath(savePath));
}

inline std::vector<uint8_t> BytesOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of each backup of the save, newest first.
inline std::vector<std::vector<uint8_t>> BackupBytesOf(const std::string& savePath) {
    std::vector<std::vector<uint8_t>> bytes;
    for (const file::Backup& backup : file::ListBackups(savePath).backups) bytes.push_back(BytesOfFile(backup.path));
    return bytes;
}

// The names in the save's backup folder, sorted; none when it is not there.
inline std::vector<std::string> NamesInBackupFolder(const std::string& savePath) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(BackupFolderOfSave(savePath), error), end; !error && entry != end;
         entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Whether a note of a write under way lies in the save's backup folder.
inline bool WriteUnderWayNoted(const std::string& savePath) {
    const std::vector<std::string> names = NamesInBackupFolder(savePath);
    return std::any_of(names.begin(), names.end(), [](const std::string& name) { return file::NoteOfName(name); });
}

// What a load of the save at savePath, holding bytes, hears of its last write.
inline std::optional<file::UnfinishedWrite> LastWriteUnfinishedAt(const std::string& savePath,
                                                                  const std::vector<uint8_t>& bytes) {
    struct stat info {};
    stat(savePath.c_str(), &info);
    return file::LastWriteUnfinished(file::SeenAt(savePath, file::IdentityOf(info), bytes));
}
