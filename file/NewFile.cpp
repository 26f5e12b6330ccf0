#include "file/NewFile.h"

#include <cerrno>
#include <fcntl.h>

#include "file/Descriptor.h"
#include "file/FolderSync.h"
#include "file/InPlaceBytes.h"

namespace file {

std::optional<FileError> WriteNewFile(FileOps& ops, const std::string& path, std::span<const uint8_t> bytes) {
    Descriptor file(ops, ops.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.IsOpen()) return FileError{path, errno};
    if (!PutBytes(ops, file.Fd(), bytes, 0) || !file.Close()) {
        const int error = errno;
        ops.Unlink(path.c_str());
        return FileError{path, error};
    }
    // The bytes are on disk; a folder that will not flush may lose the new
    // name in a power cut, which loses nothing that was there before.
    const size_t slash = path.rfind('/');
    SyncFolder(ops, slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
    return std::nullopt;
}

}  // namespace file
