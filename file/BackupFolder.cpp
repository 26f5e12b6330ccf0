#include "file/BackupFolder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "file/BackupsRoot.h"
#include "file/BoundedFileRead.h"
#include "file/FlushedFile.h"
#include "file/FolderSync.h"
#include "file/Fnv1a.h"

namespace file {

namespace {

// Room for "-" and the 16 digits of the hash in a name of NAME_MAX bytes,
// with some to spare; a file name cut this short still reads as the save's.
constexpr size_t kNameKept = 200;

// The longest beginning of name of at most size bytes that ends between two
// UTF-8 characters.
std::string BeginningOf(const std::string& name, size_t size) {
    if (name.size() <= size) return name;
    size_t end = size;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

// The folder part of a path that holds a slash.
std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path with links followed, of something that exists; else empty.
std::string RealPath(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return "";
    std::string resolved = real;
    std::free(real);
    return resolved;
}

std::vector<uint8_t> LineOf(const std::string& text) {
    std::vector<uint8_t> line(text.begin(), text.end());
    line.push_back('\n');
    return line;
}

}  // namespace

std::string BackupFolderName(const std::string& resolvedPath) {
    const std::string name = resolvedPath.substr(resolvedPath.rfind('/') + 1);
    return BeginningOf(name, kNameKept) + "-" + HexOf(Fnv1a(resolvedPath));
}

std::string BackupFolderFor(const std::string& resolvedPath) {
    const std::string root = BackupsRoot();
    return root.empty() ? "" : root + "/" + BackupFolderName(resolvedPath);
}

std::string ResolvedSavePath(const std::string& path) {
    if (std::string whole = RealPath(path); !whole.empty()) return whole;
    // A save that is gone still has its backups: its folder gives the path.
    const size_t slash = path.rfind('/');
    const std::string name = path.substr(slash + 1);
    const std::string folder = RealPath(slash == std::string::npos ? "." : Folder(path));
    if (name.empty() || folder.empty()) return "";
    return (folder == "/" ? "" : folder) + "/" + name;
}

std::optional<FileError> MakeBackupFolder(FileOps& ops, const std::string& folder, const std::string& resolvedPath) {
    if (auto error = MakeFolders(ops, folder)) return error;
    const std::string pathFile = folder + "/" + kSavePathFileName;
    const std::vector<uint8_t> line = LineOf(resolvedPath);
    const FileReadResult named = ReadBoundedFile(pathFile, 0, PATH_MAX + 1);
    if (named.status == FileReadStatus::Ok && named.bytes == line) return std::nullopt;
    if (named.status != FileReadStatus::CannotRead) return FileError{pathFile, EEXIST};
    if (auto error = PutFlushedFile(ops, folder, kSavePathFileName, line)) return error;
    return SyncFolder(ops, folder);
}

}  // namespace file
