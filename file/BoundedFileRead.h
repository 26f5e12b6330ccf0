#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "file/FileIdentity.h"

namespace file {

// Reads a whole regular file whose size must lie in [minSize, maxSize].
// The size is learnt before any byte is read, so an oversized file is never
// read. A path that is no regular file (a folder, a named pipe, a device, a
// socket) is looked at only: never opened, so a pipe with no writer or a
// device that never ends cannot hold the reader; only where the caller asks
// for pipes (PipeReading::Read) is a pipe read, see ReadBoundedFile. All
// file calls go through CurrentFileOps().
enum class FileReadStatus {
    Ok,          // bytes hold the whole file
    CannotRead,  // cannot be opened, is no regular file, or gave fewer bytes than its size
    WrongSize,   // size outside [minSize, maxSize]; nothing read
};

// What a path names, as far as it could be looked at.
enum class FileType { Unknown, Regular, Folder, Pipe, Device, Socket, Other };

struct FileReadResult {
    FileReadStatus status = FileReadStatus::CannotRead;
    std::vector<uint8_t> bytes;
    FileIdentity identity;  // the file read, when it could be looked at
    FileType type = FileType::Unknown;
    uint64_t size = 0;  // the file's size, when it is a regular file; the bytes a pipe gave
                        // (maxSize + 1 where it gave more than maxSize)
    int error = 0;      // why it could not be read (errno), unless it is no regular file
};

// Whether a named pipe (a FIFO, /dev/stdin fed by a pipe, the shell's <(...))
// is read. Read, it is read to its end as a file is, within the same
// bounds: a pipe that gives more than maxSize is WrongSize once maxSize + 1
// bytes came, never read further. A pipe that has no writer when it is
// opened, or whose writer wrote nothing, is CannotRead at once; one whose
// writer keeps it open is waited for, as cat waits, so only a caller that
// was given the pipe by its user asks for it.
enum class PipeReading { Refused, Read };

FileReadResult ReadBoundedFile(const std::string& path, size_t minSize, size_t maxSize,
                               PipeReading pipes = PipeReading::Refused);

// The first count bytes of a regular file of any size (all of it when it is
// shorter), as ReadBoundedFile reads: for telling what a file is.
FileReadResult ReadFileStart(const std::string& path, size_t count);

}  // namespace file
