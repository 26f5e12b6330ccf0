#include "file/FolderSync.h"

#include <cerrno>
#include <fcntl.h>

#include "file/Descriptor.h"

namespace file {

std::optional<FileError> SyncFolder(FileOps& ops, const std::string& folder) {
    Descriptor fd(ops, ops.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!fd.IsOpen() || (ops.Fsync(fd.Fd()) != 0 && errno != EINVAL)) return FileError{folder, errno};
    return std::nullopt;
}

}  // namespace file
