#include "file/BoundedFileRead.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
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

// Whether a file of this type is opened.
bool Opened(FileType type, PipeReading pipes) {
    return type == FileType::Regular || (type == FileType::Pipe && pipes == PipeReading::Read);
}

// path opened for reading, when it is a regular file (or a pipe, where pipes
// are read); result says what it is. Looked at before it is opened: opening
// a device can already do something, and opening a pipe waits for a writer.
// O_NONBLOCK keeps the open from waiting, should a pipe be put at the name
// in between or be read; the descriptor is looked at again, for it is what
// is read.
Descriptor OpenReadable(FileOps& ops, const std::string& path, FileReadResult& result, PipeReading pipes) {
    struct stat seen;
    if (ops.Stat(path.c_str(), &seen) != 0) {
        result.error = errno;
        return Descriptor(ops, -1);
    }
    result.type = TypeOf(seen.st_mode);
    if (!Opened(result.type, pipes)) return Descriptor(ops, -1);
    Descriptor fd(ops, ops.Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0));
    struct stat info;
    if (!fd.IsOpen() || ops.Fstat(fd.Fd(), &info) != 0) {
        result.error = errno;
        return Descriptor(ops, -1);
    }
    result.type = TypeOf(info.st_mode);
    if (!Opened(result.type, pipes)) return Descriptor(ops, -1);
    if (result.type == FileType::Pipe) return fd;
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

// The pipe fd to its end, into result, or no more than maxSize + 1 bytes of
// it. It was opened without waiting, so the first read tells whether it has
// a writer: none (or one that wrote nothing and left) ends it at once; one
// that has not written yet is waited for.
void ReadPipe(FileOps& ops, const Descriptor& fd, size_t minSize, size_t maxSize, FileReadResult& result) {
    constexpr size_t kChunk = 64 * 1024;
    const size_t most = maxSize == SIZE_MAX ? maxSize : maxSize + 1;
    std::vector<uint8_t>& bytes = result.bytes;
    while (bytes.size() < most) {
        const size_t done = bytes.size();
        bytes.resize(done + std::min(kChunk, most - done));
        const ssize_t n = ops.Read(fd.Fd(), bytes.data() + done, bytes.size() - done);
        bytes.resize(done + static_cast<size_t>(std::max<ssize_t>(n, 0)));
        if (n > 0) continue;
        if (n == 0) break;
        if (errno == EINTR) continue;
        if (errno != EAGAIN) {
            result.error = errno;
            bytes.clear();
            return;
        }
        pollfd ready{fd.Fd(), POLLIN, 0};
        ::poll(&ready, 1, -1);
    }
    result.size = bytes.size();
    if (bytes.empty()) return;
    if (bytes.size() < minSize || bytes.size() > maxSize) {
        bytes.clear();
        result.status = FileReadStatus::WrongSize;
        return;
    }
    result.status = FileReadStatus::Ok;
}

}  // namespace

FileReadResult ReadBoundedFile(const std::string& path, size_t minSize, size_t maxSize, PipeReading pipes) {
    FileOps& ops = CurrentFileOps();
    FileReadResult result;
    const Descriptor fd = OpenReadable(ops, path, result, pipes);
    if (!fd.IsOpen()) return result;
    if (result.type == FileType::Pipe) {
        ReadPipe(ops, fd, minSize, maxSize, result);
        return result;
    }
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
    const Descriptor fd = OpenReadable(ops, path, result, PipeReading::Refused);
    if (fd.IsOpen()) ReadInto(ops, fd, static_cast<size_t>(std::min<uint64_t>(count, result.size)), result);
    return result;
}

}  // namespace file
