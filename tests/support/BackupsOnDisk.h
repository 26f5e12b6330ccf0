#pragma once
// What the backups folder holds for a save, read with the library's own
// listing and the standard library, never through FileOps, so a test sees
// the disk as it is whatever ops it has installed.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "file/BackupFolder.h"
#include "file/Backups.h"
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

// Whether the note of a write under way lies beside the save's backups.
inline bool WriteUnderWayNoted(const std::string& savePath) {
    return std::filesystem::exists(BackupFolderOfSave(savePath) + "/" + file::kWriteUnderWayName);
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
