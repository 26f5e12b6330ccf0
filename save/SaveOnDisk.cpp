#include "save/SaveOnDisk.h"

namespace save {

void SaveOnDisk::Loaded(std::span<const uint8_t> bytes) {
    lastSeen_.assign(bytes.begin(), bytes.end());
    changeReported_ = false;
}

file::WriteOutcome SaveOnDisk::Write(const std::string& path, std::span<const uint8_t> image) {
    const file::WriteOutcome outcome = file::WriteFileInPlace(path, image, changeReported_ ? nullptr : &lastSeen_);
    if (outcome == file::WriteOutcome::Written) Loaded(image);
    if (outcome == file::WriteOutcome::ChangedOnDisk) changeReported_ = true;
    return outcome;
}

}  // namespace save
