#pragma once
#include <string>
#include <sys/stat.h>

#include "file/Descriptor.h"
#include "file/FileOps.h"

namespace file {

// The file a write puts its bytes into, opened for writing in place. A
// symbolic link is followed to the file it names; a link pointing nowhere,
// a folder, a FIFO or a device is refused, and so is a file that nobody may
// write, even when we could: root could write it anyway, but a file nobody
// may write was made so on purpose.
struct WriteTarget {
    enum class State {
        Open,     // file is open read-write on the file at path
        Absent,   // nothing at path: a new file may be made there
        Refused,  // no file to write; error says why
    };
    State state = State::Refused;
    std::string path;  // the file's own path, links followed; when Absent, the path asked for
    struct stat info {};
    Descriptor file;
    int error = 0;
};

WriteTarget OpenWriteTarget(FileOps& ops, const std::string& path);

}  // namespace file
