#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "file/SafeFileWrite.h"

namespace save {

// The save file as the editor last saw it on disk. An emulator writes its
// battery save when the game is saved or the emulator closes; a write of
// the editor's older copy would put it over that progress. So a write first
// compares the file with what the editor last read from it or wrote to it,
// by content, and writes nothing when they differ, unless the user has been
// told so since: then the next write goes ahead.
class SaveOnDisk {
public:
    // What the load read from the file.
    void Loaded(std::span<const uint8_t> bytes);

    // Writes image over the file at path in place (see file::WriteFileInPlace).
    file::WriteOutcome Write(const std::string& path, std::span<const uint8_t> image);

private:
    std::vector<uint8_t> lastSeen_;
    bool changeReported_ = false;
};

}  // namespace save
