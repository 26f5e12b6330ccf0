/*
 * Whole-file reads and writes through FileOps, each byte at its offset from the start of the file,
 * so neither uses nor moves the descriptor's file position.
 */
#include "file/WholeBytes.h"

namespace file {

bool WriteAll(FileOps& ops, int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ops.Pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReadWhole(FileOps& ops, int fd, size_t size, std::vector<uint8_t>& bytes) {
    // A file that grew since size was taken fills the extra byte, so done passes size and the read
    // fails; one that shrank ends early, below size.
    bytes.resize(size + 1);  // room for one byte more, to see the end come
    size_t done = 0;
    ssize_t n;
    while ((n = ops.Pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done))) > 0)
        done += static_cast<size_t>(n);
    bytes.resize(done);
    return n == 0 && done == size;
}

}  // namespace file
