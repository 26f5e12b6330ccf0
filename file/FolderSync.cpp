/*
 * Flushes folders' entries to disk, and makes missing chains of folders from the top down,
 * flushing each new folder into its parent.
 */
#include "file/FolderSync.h"

#include <cerrno>
#include <fcntl.h>

#include "file/Descriptor.h"

namespace file {

namespace {

// The folder part of an absolute path.
std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // "/a" gives "/", and "/a/b" gives "/a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::optional<FileError> SyncFolder(FileOps& ops, const std::string& folder) {
    Descriptor fd(ops, ops.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!fd.IsOpen() || (ops.Fsync(fd.Fd()) != 0 && errno != EINVAL)) return FileError{folder, errno};
    return std::nullopt;
}

std::optional<FileError> MakeFolders(FileOps& ops, const std::string& folder) {
    if (ops.Mkdir(folder.c_str(), 0700) != 0) {
        if (errno == EEXIST) return std::nullopt;
        // A name directly under "/" has no parent left to make, so ENOENT there is final.
        if (errno != ENOENT || folder.rfind('/') == 0) return FileError{folder, errno};
        // Example: for /x/y/z with y missing, making z fails with ENOENT; y is then made and /x
        // flushed, and then z is made and /x/y flushed.
        if (auto error = MakeFolders(ops, ParentOf(folder))) return error;
        if (ops.Mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return FileError{folder, errno};
    }
    return SyncFolder(ops, ParentOf(folder));
}

}  // namespace file
