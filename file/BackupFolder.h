#pragma once
#include <optional>
#include <string>

#include "file/FileError.h"
#include "file/FileOps.h"

namespace file {

// Each save's backups, and the note of a write of it under way, live in a
// folder of their own below BackupsRoot(), keyed by the save's full path
// with links followed: "red.sav-0123456789abcdef", the save's file name and
// a hash of that path. A file in it, "save-path.txt", holds the path, so a
// person browsing the backups can tell which save a folder belongs to.
inline constexpr const char* kSavePathFileName = "save-path.txt";

// The folder's name for the save at resolvedPath (a full path, links
// followed). A file name too long to leave room for the hash keeps as much
// of its beginning as fits, cut between characters.
std::string BackupFolderName(const std::string& resolvedPath);

// The full path of the folder for the save at resolvedPath; empty when
// there is no BackupsRoot().
std::string BackupFolderFor(const std::string& resolvedPath);

// The save's full path with links followed; for a save that is gone, its
// folder's, with its name. Empty when neither can be found.
std::string ResolvedSavePath(const std::string& path);

// Makes the folder for the save at resolvedPath, with every folder above it
// that is missing (each private to the user, and flushed into its parent),
// and the file naming the save. A folder there that names another save is
// never used: EEXIST.
std::optional<FileError> MakeBackupFolder(FileOps& ops, const std::string& folder, const std::string& resolvedPath);

}  // namespace file
