#include "file/BoundedFileRead.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include "file/Descriptor.h"
#include "file/FileOps.h"

namespace file {

namespace {

FileType TypeOf(mode_t mode) {
    if (S_ISREG(mode)) return FileType::Regular;
    if (S_ISDIR(mode)) return FileType::Folder;
    if (S_ISFIFO(mode)) return FileType::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileType::Device;
    if (S_ISSOCK(mode)) return FileType::Socket;
    return FileType::Other;
}

// path opened for reading, when it is a regular file; result says what it is.
// Looked at before it is opened: opening a device can already do something,
// and opening a pipe waits for a writer. O_NONBLOCK keeps the open from
// waiting should a pipe be put at the name in between; the descriptor is
// looked at again, for it is what is read.
Descriptor OpenRegular(FileOps& ops, const std::string& path, FileReadResult& result) {
    struct stat seen;
    if (ops.Stat(path.c_str(), &seen) != 0) {
        result.error = errno;
        return Descriptor(ops, -1);
    }
    result.type = TypeOf(seen.st_mode);
    if (result.type != FileType::Regular) return Descriptor(ops, -1);
    Descriptor fd(ops, ops.Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0));
    struct stat info;
    if (!fd.IsOpen() || ops.Fstat(fd.Fd(), &info) != 0) {
        result.error = errno;
        return Descriptor(ops, -1);
    }
    result.type = TypeOf(info.st_mode);
    if (result.type != FileType::Regular) return Descriptor(ops, -1);
    result.identity = IdentityOf(info);
    result.size = static_cast<uint64_t>(info.st_size);
    return fd;
}

// count bytes from the start of fd into result, which holds none unless all came.
void ReadInto(FileOps& ops, const Descriptor& fd, size_t count, FileReadResult& result) {
    result.bytes.resize(count);
    size_t done = 0;
    while (done < result.bytes.size()) {
        ssize_t n = ops.Read(fd.Fd(), result.bytes.data() + done, result.bytes.size() - done);
        if (n <= 0) {
            // An error, or the file shrank since it was looked at.
            result.error = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (done < result.bytes.size()) {
        result.bytes.clear();
        return;
    }
    result.status = FileReadStatus::Ok;
}

}  // namespace

FileReadResult ReadBoundedFile(const std::string& path, size_t minSize, size_t maxSize) {
    FileOps& ops = CurrentFileOps();
    FileReadResult result;
    const Descriptor fd = OpenRegular(ops, path, result);
    if (!fd.IsOpen()) return result;
    if (result.size < minSize || result.size > maxSize) {
        result.status = FileReadStatus::WrongSize;
        return result;
    }
    // Ask for no more than the size learnt above, so a file that grows
    // meanwhile cannot push the result past maxSize.
    ReadInto(ops, fd, static_cast<size_t>(result.size), result);
    return result;
}

FileReadResult ReadFileStart(const std::string& path, size_t count) {
    FileOps& ops = CurrentFileOps();
    FileReadResult result;
    const Descriptor fd = OpenRegular(ops, path, result);
    if (fd.IsOpen()) ReadInto(ops, fd, static_cast<size_t>(std::min<uint64_t>(count, result.size)), result);
    return result;
}

}  // namespace file
