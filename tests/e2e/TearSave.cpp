// Leaves a save as a write cut off half-way leaves it: the write of another
// version of it (a byte changed in each half, where no checksum looks) runs
// until half its bytes are in and the disk is full, and putting the old
// bytes back fails too. The save then holds neither version, the note of
// that write stays beside its backups (in XDG_DATA_HOME), and the game and
// the editor take the party as it is.
//
// usage: tear_save SAVE
#include <cerrno>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sys/stat.h>
#include <vector>

#include "file/SaveWrite.h"
#include "support/ScopedFileOps.h"

namespace {

// The system's calls, but the save's own writes stop half-way, the disk full.
class DiskFullInTheSave : public file::FileOps {
public:
    explicit DiskFullInTheSave(ino_t save) : save_(save) {}
    ssize_t Pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        struct stat info {};
        if (::fstat(fd, &info) != 0 || info.st_ino != save_) return FileOps::Pwrite(fd, buffer, count, offset);
        if (full_) {
            errno = ENOSPC;
            return -1;
        }
        full_ = true;
        return FileOps::Pwrite(fd, buffer, count / 2, offset);
    }

private:
    ino_t save_;
    bool full_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " SAVE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<uint8_t> other{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // In the first bank, and past the checksums of the last box bank.
    constexpr size_t kFirstHalf = 0x0100, kSecondHalf = 0x7F00;
    struct stat info {};
    if (other.size() <= kSecondHalf || ::stat(argv[1], &info) != 0) {
        std::cerr << argv[0] << ": " << argv[1] << " is no 32 KiB save to tear\n";
        return 1;
    }
    other[kFirstHalf] ^= 0xFF;
    other[kSecondHalf] ^= 0xFF;
    DiskFullInTheSave ops(info.st_ino);
    ScopedFileOps use(ops);
    if (file::WriteSave(argv[1], other).outcome != file::WriteOutcome::LeftUnfinished) {
        std::cerr << argv[0] << ": the write of " << argv[1] << " was not left unfinished\n";
        return 1;
    }
    return 0;
}
