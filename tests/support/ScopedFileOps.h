#pragma once
#include "file/FileOps.h"

// Puts ops in use for one scope and brings back whatever was in use before,
// even when an assertion leaves the test early.
class ScopedFileOps {
public:
    explicit ScopedFileOps(file::FileOps& ops) : previous_(file::UseFileOps(&ops)) {}
    ~ScopedFileOps() { file::UseFileOps(previous_); }
    ScopedFileOps(const ScopedFileOps&) = delete;
    ScopedFileOps& operator=(const ScopedFileOps&) = delete;

private:
    file::FileOps* previous_;
};
