#include "file/InPlaceBytes.h"

#include <algorithm>

#include "file/WholeBytes.h"

namespace file {

bool PutBytes(FileOps& ops, int fd, std::span<const uint8_t> bytes, size_t lengthBefore) {
    return WriteAll(ops, fd, bytes) &&
           (bytes.size() >= lengthBefore || ops.Ftruncate(fd, static_cast<off_t>(bytes.size())) == 0) &&
           ops.Fsync(fd) == 0;
}

Replaced ReplaceBytes(FileOps& ops, int fd, std::span<const uint8_t> oldBytes, std::span<const uint8_t> newBytes) {
    if (PutBytes(ops, fd, newBytes, oldBytes.size())) return Replaced::Written;
    // By now the file may be as long as the longer of the two.
    if (PutBytes(ops, fd, oldBytes, std::max(oldBytes.size(), newBytes.size()))) return Replaced::PutBack;
    return Replaced::LeftChanged;
}

}  // namespace file
