#include "save/SaveOnDisk.h"

#include <cstring>
#include <utility>

namespace save {

void SaveOnDisk::Loaded(std::span<const uint8_t> bytes) {
    // Over bytes of the same length by memcpy, as the document's own copy is
    // made (AddressSanitizer moves a byte at a time, and a fuzzer loads a
    // save per input); else made from the bytes, without the zeros a resize
    // would first write (a fill of the whole save in the page's module).
    if (lastSeen_.size() == bytes.size() && !bytes.empty()) std::memcpy(lastSeen_.data(), bytes.data(), bytes.size());
    else lastSeen_.assign(bytes.begin(), bytes.end());
    expect_ = Expect::LastSeen;
    heldOpenReported_ = false;
    backupImpossibleReported_ = false;
}

void SaveOnDisk::Unread() {
    Loaded({});
    expect_ = Expect::Nothing;
}

file::SaveWriteResult SaveOnDisk::Write(const std::string& path, std::span<const uint8_t> image,
                                        file::SaveWriteOptions options) {
    switch (expect_) {
        case Expect::LastSeen: options.expected = file::FileContent{true, lastSeen_}; break;
        case Expect::Found: options.expected = found_; break;
        case Expect::Nothing: options.expected.reset(); break;
    }
    options.refuseWhenHeldOpen = options.refuseWhenHeldOpen && !heldOpenReported_;
    options.keepBackup = options.keepBackup && !std::exchange(backupImpossibleReported_, false);
    file::SaveWriteResult result = file::WriteSave(path, image, options);
    switch (result.outcome) {
        case file::WriteOutcome::Written: Loaded(image); break;
        case file::WriteOutcome::ChangedOnDisk:
            found_ = result.found;
            expect_ = Expect::Found;
            break;
        case file::WriteOutcome::HeldOpen: heldOpenReported_ = true; break;
        // The file holds a mix the editor made: the next write puts the image over it.
        case file::WriteOutcome::LeftUnfinished: expect_ = Expect::Nothing; break;
        case file::WriteOutcome::BackupImpossible: backupImpossibleReported_ = true; break;
        case file::WriteOutcome::Locked:
        case file::WriteOutcome::Failed: break;
    }
    return result;
}

}  // namespace save
