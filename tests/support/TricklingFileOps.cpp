/*
 * Caps each request at chunk_ before passing it to the base call, so with a chunk of 16 a 100-byte
 * read moves at most 16 bytes.
 */
#include "support/TricklingFileOps.h"

#include <algorithm>

ssize_t TricklingFileOps::Read(int fd, void* buffer, size_t count) {
    return file::FileOps::Read(fd, buffer, std::min(count, chunk_));
}

ssize_t TricklingFileOps::Pread(int fd, void* buffer, size_t count, off_t offset) {
    return file::FileOps::Pread(fd, buffer, std::min(count, chunk_), offset);
}

ssize_t TricklingFileOps::Pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    return file::FileOps::Pwrite(fd, buffer, std::min(count, chunk_), offset);
}
