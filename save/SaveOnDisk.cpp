#include "save/SaveOnDisk.h"

namespace save {

void SaveOnDisk::Loaded(std::span<const uint8_t> bytes) {
    lastSeen_.assign(bytes.begin(), bytes.end());
    changeReported_ = false;
}

WriteOutcome SaveOnDisk::Write(const std::string& path, std::span<const uint8_t> image) {
    const WriteOutcome outcome = WriteFileInPlace(path, image, changeReported_ ? nullptr : &lastSeen_);
    if (outcome == WriteOutcome::Written) Loaded(image);
    if (outcome == WriteOutcome::ChangedOnDisk) changeReported_ = true;
    return outcome;
}

}  // namespace save
