#include "save/SaveOnDisk.h"

namespace save {

void SaveOnDisk::Loaded(std::span<const uint8_t> bytes) {
    lastSeen_.assign(bytes.begin(), bytes.end());
    expected_ = file::FileContent{true, lastSeen_};
    heldOpenReported_ = false;
}

file::SaveWriteResult SaveOnDisk::Write(const std::string& path, std::span<const uint8_t> image,
                                        file::SaveWriteOptions options) {
    options.expected = expected_;
    options.refuseWhenHeldOpen = options.refuseWhenHeldOpen && !heldOpenReported_;
    file::SaveWriteResult result = file::WriteSave(path, image, options);
    switch (result.outcome) {
        case file::WriteOutcome::Written: Loaded(image); break;
        case file::WriteOutcome::ChangedOnDisk: expected_ = result.found; break;
        case file::WriteOutcome::HeldOpen: heldOpenReported_ = true; break;
        // The file holds a mix the editor made: the next write puts the image over it.
        case file::WriteOutcome::LeftUnfinished: expected_.reset(); break;
        case file::WriteOutcome::Locked:
        case file::WriteOutcome::BackupImpossible:
        case file::WriteOutcome::Failed: break;
    }
    return result;
}

}  // namespace save
