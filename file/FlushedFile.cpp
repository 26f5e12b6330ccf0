/*
 * Writes a file by way of a temporary name beside it and a rename, with every step going through
 * the caller's FileOps.
 */
#include "file/FlushedFile.h"

#include <cerrno>
#include <fcntl.h>

#include "file/Descriptor.h"
#include "file/WholeBytes.h"

namespace file {

std::string PartialNameOf(const std::string& name) { return "." + name + ".partial"; }

std::optional<FileError> PutFlushedFile(FileOps& ops, const std::string& folder, const std::string& name,
                                        std::span<const uint8_t> bytes) {
    const std::string partial = folder + "/" + PartialNameOf(name);
    const std::string whole = folder + "/" + name;
    // A partial file left by an earlier run would make the exclusive open fail, so it is removed
    // first; its absence is fine.
    if (ops.Unlink(partial.c_str()) != 0 && errno != ENOENT) return FileError{partial, errno};
    // Exclusive, so a link someone put at the name is not followed.
    Descriptor fd(ops, ops.Open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.IsOpen()) return FileError{partial, errno};
    if (!WriteAll(ops, fd.Fd(), bytes) || ops.Fsync(fd.Fd()) != 0 || !fd.Close() ||
        ops.Rename(partial.c_str(), whole.c_str()) != 0) {
        // errno is taken before Unlink, which may change it.
        const int error = errno;
        ops.Unlink(partial.c_str());
        return FileError{partial, error};
    }
    return std::nullopt;
}

}  // namespace file

