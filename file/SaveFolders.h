#pragma once
#include <optional>
#include <string>
#include <vector>

#include "file/FileIdentity.h"

namespace file {

// A save is one file, whatever name it is reached by: two hard links, or a
// name a link leads through. Its folder below BackupsRoot() is named by the
// path a write reached it by first (see BackupFolder.h); a write through
// another of its names keeps to that folder, and the backups of any of its
// names are those of all its folders. Looking through the folders only
// reads, and goes to the system directly.

// Every save's folder below BackupsRoot(), in no order.
std::vector<std::string> AllSaveFolders();

// The path the folder was made for, as its save-path.txt names it; empty
// when it names none.
std::string SavePathOfFolder(const std::string& folder);

// Whether the file the folder was made for is, right now, the file identity.
// Two names that lead to one device and inode at one moment are one file on
// any file system; only a number kept from an earlier mount may be another
// file's now (see InodeNumbers.h), so identity must be taken now.
bool FolderIsOf(const std::string& folder, FileIdentity identity);

struct WriteFolder {
    std::string path;  // empty when there is no BackupsRoot()
    bool ownName = true;  // named by the save's own path: made, and its save-path.txt checked, as such
};

// Where a write of the file identity, reached at resolvedPath, keeps its
// backups: the folder of that path when there is one; else a folder made
// for another name of the same file; else notedIn, the folder where the note
// of its last write lies, when it has one; else the folder of that path, to
// be made.
WriteFolder FolderForWrite(const std::string& resolvedPath, FileIdentity identity, const std::string& notedIn = "");

// The folders with backups of the save at resolvedPath: that path's, and
// those made for other names of the same file, identity, when it is there.
std::vector<std::string> FoldersOfSave(const std::string& resolvedPath, std::optional<FileIdentity> identity);

}  // namespace file
