#pragma once
#include <cstdint>
#include <vector>

namespace file {

// What a file held when it was looked at: its bytes, or no file at all.
struct FileContent {
    bool exists = true;
    std::vector<uint8_t> bytes;

    bool operator==(const FileContent&) const = default;
};

}  // namespace file
