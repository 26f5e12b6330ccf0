/*
 * Finds the backup folders that belong to a save. It looks at the folder the save's resolved path
 * maps to, and at other folders under the backups root whose recorded save path reaches the same
 * device and inode. AllSaveFolders lists the candidates, SavePathOfFolder reads each one's
 * recorded path, and FolderIsOf compares identities. FolderForWrite picks one folder;
 * FoldersOfSave collects them all.
 */
#include "file/SaveFolders.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <sys/stat.h>

#include "file/BackupFolder.h"
#include "file/BackupsRoot.h"
#include "file/FolderListing.h"

namespace file {

namespace {

bool IsFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::vector<std::string> AllSaveFolders() {
    std::vector<std::string> folders;
    const std::string root = BackupsRoot();
    if (root.empty()) return folders;
    FolderListing listing(root);
    while (const dirent* entry = listing.Next()) {
        std::string path = root + "/" + entry->d_name;
        // The entry itself, as the folder lists it: a link to a folder is none.
        struct stat info;
        // DT_UNKNOWN comes from file systems that do not fill in d_type; lstat then answers
        // without following a link.
        const bool folder = entry->d_type == DT_DIR ||
                            (entry->d_type == DT_UNKNOWN && ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
        if (folder) folders.push_back(std::move(path));
    }
    return folders;
}

std::string SavePathOfFolder(const std::string& folder) {
    std::ifstream file(folder + "/" + kSavePathFileName, std::ios::binary);
    std::string line;
    // Only the first line counts. An empty, non-absolute or over-long line yields "", which
    // FolderIsOf takes as no match.
    if (!file || !std::getline(file, line) || line.size() > PATH_MAX || line.empty() || line[0] != '/') return "";
    return line;
}

bool FolderIsOf(const std::string& folder, FileIdentity identity) {
    const std::string savePath = SavePathOfFolder(folder);
    struct stat info;
    return !savePath.empty() && ::stat(savePath.c_str(), &info) == 0 && IdentityOf(info) == identity;
}

WriteFolder FolderForWrite(const std::string& resolvedPath, FileIdentity identity, const std::string& notedIn) {
    const std::string own = BackupFolderFor(resolvedPath);
    // When the own folder's name is empty or already a folder, it is used without scanning the
    // root.
    if (own.empty() || IsFolder(own)) return {own, true};
    std::vector<std::string> others = AllSaveFolders();
    // The same one every time, whatever order the folder lists them in.
    std::sort(others.begin(), others.end());
    for (const std::string& folder : others)
        if (FolderIsOf(folder, identity)) return {folder, false};
    // notedIn is used only when no folder under the root records a path that now resolves to this
    // file.
    if (!notedIn.empty()) return {notedIn, false};
    return {own, true};
}

std::vector<std::string> FoldersOfSave(const std::string& resolvedPath, std::optional<FileIdentity> identity) {
    std::vector<std::string> folders;
    const std::string own = BackupFolderFor(resolvedPath);
    if (own.empty()) return folders;
    if (IsFolder(own)) folders.push_back(own);
    if (!identity) return folders;
    for (const std::string& folder : AllSaveFolders())
        if (folder != own && FolderIsOf(folder, *identity)) folders.push_back(folder);
    return folders;
}

}  // namespace file
