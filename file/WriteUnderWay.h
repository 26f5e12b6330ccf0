#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "file/FileError.h"
#include "file/FileOps.h"

namespace file {

// The note, in a save's backup folder, that a write of that save is under
// way: made and flushed before the save is touched, removed once the save
// holds the new bytes flushed, or its old bytes again. Found by a later
// load, it tells that the write never finished (a kill, a power cut, or a
// failure that could not put the old bytes back): the save may hold a mix
// of old and new bytes. Never beside the save: the save's folder is the
// emulator's, and a file left there is one the player did not ask for.
//
// It holds the size and hash of the bytes the write puts in, of those it
// replaces, and the name of the backup that holds the latter:
//   new 32768 0123456789abcdef
//   old 32768 fedcba9876543210
//   backup 2025-03-14T09-26-53.123456Z.sav
inline constexpr const char* kWriteUnderWayName = "write-under-way.txt";

// Puts the note into folder (made by MakeBackupFolder), flushed; its name
// reaches the disk with the folder's next flush. backupName is empty when
// no backup was kept.
std::optional<FileError> NoteWriteUnderWay(FileOps& ops, const std::string& folder,
                                           std::span<const uint8_t> newBytes, std::span<const uint8_t> oldBytes,
                                           const std::string& backupName);

// Removes the note. Not flushed: should a power cut bring it back, the save
// holds what it says the write put in, and the next load removes it again.
void ClearWriteUnderWay(FileOps& ops, const std::string& folder);

struct UnfinishedWrite {
    bool saveUntouched = false;  // the save holds the bytes from before that write
    std::string backup;          // the full path of the backup of those bytes; empty when none was kept
};

// Whether the last write of the save at path never finished, given the
// bytes the save holds now. A save that holds exactly what that write put
// in was written after all: the note goes, and the answer is nullopt. So is
// it while another Quorvane holds the save's lock: that write is under way.
std::optional<UnfinishedWrite> LastWriteUnfinished(const std::string& savePath, std::span<const uint8_t> bytesOnDisk);

}  // namespace file
