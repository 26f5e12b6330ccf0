#include "file/SafeFileWrite.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file/FileOps.h"
#include "file/WriteCopyName.h"

namespace file {

// Why the bytes go into the file itself, not into a new file renamed over it:
// a rename puts a new inode at the name, and everything that belonged to the
// old inode stays behind with it. The owner and group become whoever ran the
// editor (root, under sudo), ACL entries and extended attributes go, a second
// hard link keeps the old bytes, an emulator holding the file open goes on
// writing into the replaced one. Renaming also needs a folder that lets us
// chmod the new file and replace another user's file (not a FAT mount, not a
// sticky folder). Writing into the open file keeps its inode, so all of that
// stays as it was.
//
// Writing in place is not atomic, so the new bytes first go to a copy beside
// the file (WriteCopyName), flushed with its folder entry before the file is
// touched. The copy holds the new bytes, not the old, because they are what
// the user asked to keep; the old ones are read from the file first (not
// taken from what the editor loaded, which the file may no longer hold) and
// kept in memory, to put back after a failure we see. Then:
//
//   step                                  a kill or power cut here leaves
//   look at the file, open it, read it    the file as it was
//   open the folder, remove a stale copy  the file as it was (no copy, or the
//                                         stale one, with the earlier new bytes)
//   create, write, flush the copy;        the file as it was, and maybe a
//   flush the folder                      copy, maybe incomplete
//   write the file in place, shorten it,  the file old, new or a mix of both,
//   flush it (or put the old bytes back)  and the complete new copy beside it
//   close the file, remove the copy       the file new, and maybe the copy
//
// The copy's name depends only on the file's name, so the next write of the
// file replaces whatever copy a killed one left. A failure we see while
// writing in place puts the old bytes back and removes the copy; the copy
// stays only if putting them back fails too, as the one whole version left.
//
// A new file has nothing to lose: it is created exclusively, written and
// flushed, and removed again if that fails. A kill leaves it incomplete.

namespace {

// A descriptor closed exactly once: by Close, or when it goes out of scope.
class Descriptor {
public:
    Descriptor(FileOps& ops, int fd) : ops_(ops), fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }

    // A failed close may mean bytes never reached the disk; the descriptor
    // is gone either way, so it is never closed twice.
    bool Close() {
        if (fd_ < 0) return true;
        int result = ops_.Close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    FileOps& ops_;
    int fd_;
};

// A file's folder, to open, and the path up to its name, to put a sibling in.
struct Place {
    std::string folder;
    std::string prefix;
    std::string name;
};

Place PlaceOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", "", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The file a symbolic link names, so the copy goes beside that file.
bool Resolve(const std::string& path, std::string& resolved) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return false;
    resolved = real;
    std::free(real);
    return true;
}

// The file from its start to its end, which must come where fstat put it:
// a file that changes length while we read it is being written by someone
// else, and its bytes are no snapshot to put back.
bool ReadWhole(FileOps& ops, int fd, size_t size, std::vector<uint8_t>& bytes) {
    bytes.resize(size + 1);  // room for one byte more, to see the end come
    size_t done = 0;
    ssize_t n;
    while ((n = ops.Read(fd, bytes.data() + done, bytes.size() - done)) > 0) done += static_cast<size_t>(n);
    bytes.resize(done);
    return n == 0 && done == size;
}

bool WriteAll(FileOps& ops, int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ops.Pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the file hold bytes, on disk, where it held at most lengthBefore.
bool PutBytes(FileOps& ops, int fd, std::span<const uint8_t> bytes, size_t lengthBefore) {
    return WriteAll(ops, fd, bytes) &&
           (bytes.size() >= lengthBefore || ops.Ftruncate(fd, static_cast<off_t>(bytes.size())) == 0) &&
           ops.Fsync(fd) == 0;
}

// A file system that cannot flush a folder (EINVAL) has no stronger promise
// to give; refusing there would refuse every write on it.
bool SyncFolder(FileOps& ops, const Descriptor& folder) {
    return ops.Fsync(folder.Fd()) == 0 || errno == EINVAL;
}

// Puts bytes into a new file at path and flushes them; a copy a killed write
// left there goes first. Nothing is left at path when this answers false.
bool WriteCopy(FileOps& ops, const std::string& path, std::span<const uint8_t> bytes, mode_t mode) {
    if (ops.Unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    // Exclusive, so a link someone put at the name is not followed.
    Descriptor copy(ops, ops.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!copy.IsOpen()) return false;
    if (PutBytes(ops, copy.Fd(), bytes, 0) && copy.Close()) return true;
    ops.Unlink(path.c_str());
    return false;
}

// Once the file is whole again the copy is no longer needed. Its removal
// is not flushed: should a power cut undo it, the copy holds the bytes the
// file holds, and the next write replaces it.
void RemoveCopy(FileOps& ops, const std::string& path) { ops.Unlink(path.c_str()); }

WriteOutcome WriteNewFile(FileOps& ops, const std::string& path, std::span<const uint8_t> bytes) {
    // 0666 lets the umask decide, as for any file the user creates.
    Descriptor file(ops, ops.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.IsOpen()) return WriteOutcome::Failed;
    if (!PutBytes(ops, file.Fd(), bytes, 0) || !file.Close()) {
        ops.Unlink(path.c_str());
        return WriteOutcome::Failed;
    }
    // The bytes are on disk; a folder that will not flush may lose the new
    // name in a power cut, which loses nothing that was there before.
    Descriptor folder(ops, ops.Open(PlaceOf(path).folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (folder.IsOpen()) SyncFolder(ops, folder);
    return WriteOutcome::Written;
}

WriteOutcome WriteExistingFile(FileOps& ops, const std::string& path, const struct stat& seen,
                               std::span<const uint8_t> bytes, const std::vector<uint8_t>* expectedOnDisk) {
    Descriptor file(ops, ops.Open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0));
    if (!file.IsOpen()) return WriteOutcome::Failed;
    struct stat info;
    if (ops.Fstat(file.Fd(), &info) != 0) return WriteOutcome::Failed;
    // Another file put at the name since we looked is not the one we checked.
    if (info.st_dev != seen.st_dev || info.st_ino != seen.st_ino) return WriteOutcome::Failed;
    // Root could write it anyway, but a file nobody may write was made so on purpose.
    if ((info.st_mode & 0222) == 0) return WriteOutcome::Failed;
    std::vector<uint8_t> old;
    if (!ReadWhole(ops, file.Fd(), static_cast<size_t>(info.st_size), old)) return WriteOutcome::Failed;
    if (expectedOnDisk && old != *expectedOnDisk) return WriteOutcome::ChangedOnDisk;

    const Place place = PlaceOf(path);
    Descriptor folder(ops, ops.Open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!folder.IsOpen()) return WriteOutcome::Failed;
    long nameMax = ::fpathconf(folder.Fd(), _PC_NAME_MAX);
    const std::string copy = place.prefix + WriteCopyName(place.name, nameMax > 0 ? size_t(nameMax) : NAME_MAX);
    // The copy is readable by whom the file is: it holds the same bytes.
    if (!WriteCopy(ops, copy, bytes, info.st_mode & 0666)) return WriteOutcome::Failed;
    if (!SyncFolder(ops, folder)) {
        ops.Unlink(copy.c_str());
        return WriteOutcome::Failed;
    }

    if (PutBytes(ops, file.Fd(), bytes, old.size())) {
        // The bytes are on disk: a close failing now loses nothing.
        file.Close();
        RemoveCopy(ops, copy);
        return WriteOutcome::Written;
    }
    // By now the file may be as long as the longer of the two.
    if (PutBytes(ops, file.Fd(), old, std::max(old.size(), bytes.size()))) {
        file.Close();
        RemoveCopy(ops, copy);
    }
    return WriteOutcome::Failed;
}

}  // namespace

WriteOutcome WriteFileInPlace(const std::string& path, std::span<const uint8_t> bytes,
                              const std::vector<uint8_t>* expectedOnDisk) {
    FileOps& ops = CurrentFileOps();
    struct stat info;
    if (ops.Stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) return WriteOutcome::Failed;
        // A link pointing nowhere: the user's file is not where they think.
        struct stat link;
        if (ops.Lstat(path.c_str(), &link) == 0 || errno != ENOENT) return WriteOutcome::Failed;
        if (expectedOnDisk) return WriteOutcome::ChangedOnDisk;
        return WriteNewFile(ops, path, bytes);
    }
    // Checked before opening: opening a device for writing can already do something.
    if (!S_ISREG(info.st_mode)) return WriteOutcome::Failed;
    std::string resolved;
    if (!Resolve(path, resolved)) return WriteOutcome::Failed;
    return WriteExistingFile(ops, resolved, info, bytes, expectedOnDisk);
}

bool WriteFileSafely(const std::string& path, const uint8_t* data, size_t size) {
    return WriteFileInPlace(path, {data, size}, nullptr) == WriteOutcome::Written;
}

}  // namespace file
