#pragma once
#include <string>

namespace file {

// A file call that failed: the file or folder it was made on, and the errno
// it left, so a front end can say why.
struct FileError {
    std::string path;
    int error = 0;
};

}  // namespace file
