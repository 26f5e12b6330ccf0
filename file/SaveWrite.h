#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "file/FileContent.h"
#include "file/FileError.h"
#include "file/FileHolders.h"
#include "file/WriteLock.h"
#include "file/WriteOutcome.h"

namespace file {

struct SaveWriteOptions {
    // What the caller last read from the save or wrote to it. The save must
    // still hold exactly that, else nothing is written (ChangedOnDisk): a
    // game saved meanwhile is not overwritten. nullopt compares nothing.
    std::optional<FileContent> expected;
    // false makes no backup: the terminal program's --no-backup.
    bool keepBackup = true;
    // false writes even while another process has the save open: the user
    // was told, or the terminal program was given --force.
    bool refuseWhenHeldOpen = true;
    std::chrono::milliseconds lockWait = kLockWait;
};

struct SaveWriteResult {
    WriteOutcome outcome = WriteOutcome::Failed;
    FileContent found;                // ChangedOnDisk: what the save held instead
    std::vector<FileHolder> holders;  // HeldOpen: who has it open
    // The full path of the backup that holds the bytes the write replaced:
    // made now, or the newest, which held them already; the note's, while it
    // holds them (LeftUnfinished, or torn bytes put back). Empty when none
    // was kept: the save was new, or keepBackup was false.
    std::string backup;
    std::optional<FileError> error;  // BackupImpossible, Failed, LeftUnfinished: the call that failed
};

// Writes bytes over the save at path, in place, so it stays the same file
// (see ReplaceBytes; which files are refused, see OpenWriteTarget), after
// keeping a backup of what it held (see KeepBackup) and noting the write as
// under way (see NoteWriteUnderWay). In order, each step ending the write
// with nothing written when it refuses:
//   1. the lock against other Quorvanes writing it, waited for up to
//      lockWait, unless this process holds the save's turn (WriteTurn.h):
//      Locked;
//   2. the save compared with options.expected: ChangedOnDisk;
//   3. the backup and the note, with one flush of their folder:
//      BackupImpossible. Bytes an earlier write of the save left torn (by
//      the note of that write, through whichever name of the save) are kept
//      as a backup marked torn;
//   4. another process that has the save open, looked for from the start:
//      HeldOpen (refuseWhenHeldOpen), the note and a backup made for this
//      write taken back; another Quorvane (IsQuorvane) waits its turn, and
//      is no such process;
//   5. the save compared once more with what step 2 read, right before the
//      bytes go in: ChangedOnDisk;
//   6. the bytes written and flushed: Written, or Failed with the old bytes
//      put back, or LeftUnfinished when they could not be; then the note
//      stays for the next load to find (LastWriteUnfinished), as it does
//      over torn bytes put back.
// A save that is not there is made anew, with no backup, unless expected
// says it was there (ChangedOnDisk).
// All file calls go through CurrentFileOps().
SaveWriteResult WriteSave(const std::string& path, std::span<const uint8_t> bytes,
                          const SaveWriteOptions& options = {});

}  // namespace file
