#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "file/FileContent.h"
#include "file/SaveWrite.h"

namespace save {

// The save file as the editor last saw it on disk, and what the user has
// been told about it since. An emulator writes its battery save when the
// game is saved or the emulator closes; a write of the editor's older copy
// would put it over that progress. So a write (file::WriteSave) compares
// the file with what the editor last read from it or wrote to it, by
// content, and writes nothing when they differ. Told so, the user who
// writes again means it: the next write goes ahead if the file still holds
// what it held when the user was told, and warns again if it changed once
// more. The same for an emulator that has the save open: the first write
// says so, the next one writes; and for a backup that cannot be made (a
// read-only home, a full disk): the first write says so, the one right
// after it writes without a backup, as the terminal program's --no-backup.
class SaveOnDisk {
public:
    // What the load read from the file; starts afresh.
    void Loaded(std::span<const uint8_t> bytes);
    // The file could not be read (it is gone, or too long for a save): a
    // write expects nothing of it.
    void Unread();

    // The bytes the file held when they were last read or written.
    std::span<const uint8_t> LastSeen() const { return lastSeen_; }

    // Writes image over the file at path, with a backup of what it held
    // unless options say otherwise; options.expected is this object's own,
    // refuseWhenHeldOpen holds only until the user was told once, and
    // keepBackup not for the write right after one that could not keep it.
    file::SaveWriteResult Write(const std::string& path, std::span<const uint8_t> image,
                                file::SaveWriteOptions options = {});

private:
    std::vector<uint8_t> lastSeen_;
    // What the file must hold for a write to go ahead: what was last seen,
    // what was found when the user was told it changed, or nothing after a
    // failure that left it changed in a way nobody saw.
    enum class Expect { LastSeen, Found, Nothing } expect_ = Expect::LastSeen;
    file::FileContent found_;
    bool heldOpenReported_ = false;
    bool backupImpossibleReported_ = false;
};

}  // namespace save
