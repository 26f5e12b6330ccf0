#include "file/SafeFileWrite.h"

#include <vector>

#include "file/InPlaceBytes.h"
#include "file/NewFile.h"
#include "file/WholeBytes.h"
#include "file/WriteTarget.h"

namespace file {

bool WriteFileSafely(const std::string& path, const uint8_t* data, size_t size) {
    FileOps& ops = CurrentFileOps();
    const std::span<const uint8_t> bytes(data, size);
    WriteTarget target = OpenWriteTarget(ops, path);
    if (target.state == WriteTarget::State::Absent) return !WriteNewFile(ops, path, bytes);
    if (target.state == WriteTarget::State::Refused) return false;
    // The old bytes come from the file, not from what the editor once read,
    // so a failure puts back what the file held.
    std::vector<uint8_t> old;
    if (!ReadWhole(ops, target.file.Fd(), static_cast<size_t>(target.info.st_size), old)) return false;
    return ReplaceBytes(ops, target.file.Fd(), old, bytes) == Replaced::Written;
}

}  // namespace file
