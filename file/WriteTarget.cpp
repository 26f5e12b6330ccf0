#include "file/WriteTarget.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>

namespace file {

namespace {

WriteTarget Refused(FileOps& ops, const std::string& path, int error) {
    return {WriteTarget::State::Refused, path, {}, Descriptor(ops, -1), error};
}

}  // namespace

WriteTarget OpenWriteTarget(FileOps& ops, const std::string& path) {
    struct stat seen;
    if (ops.Stat(path.c_str(), &seen) != 0) {
        if (errno != ENOENT) return Refused(ops, path, errno);
        // A link pointing nowhere: the user's file is not where they think.
        struct stat link;
        if (ops.Lstat(path.c_str(), &link) == 0) return Refused(ops, path, ENOENT);
        if (errno != ENOENT) return Refused(ops, path, errno);
        return {WriteTarget::State::Absent, path, {}, Descriptor(ops, -1), 0};
    }
    // Checked before opening: opening a device for writing can already do something.
    if (!S_ISREG(seen.st_mode)) return Refused(ops, path, EINVAL);
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return Refused(ops, path, errno);
    const std::string resolved = real;
    std::free(real);

    WriteTarget target{WriteTarget::State::Open, resolved, {},
                       Descriptor(ops, ops.Open(resolved.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0)), 0};
    if (!target.file.IsOpen() || ops.Fstat(target.file.Fd(), &target.info) != 0) return Refused(ops, resolved, errno);
    // Another file put at the name since we looked is not the one we checked.
    if (target.info.st_dev != seen.st_dev || target.info.st_ino != seen.st_ino) return Refused(ops, resolved, EAGAIN);
    if ((target.info.st_mode & 0222) == 0) return Refused(ops, resolved, EACCES);
    return target;
}

}  // namespace file
