#pragma once

namespace file {

// How a write of a file ended. Each front end says each in its own words;
// only Written and LeftUnfinished leave the file changed.
enum class WriteOutcome {
    Written,           // the file holds the new bytes, flushed to disk
    ChangedOnDisk,     // the file no longer held what the caller expected; nothing written
    HeldOpen,          // another process has the file open; nothing written
    Locked,            // another writer kept the file locked past the wait; nothing written
    BackupImpossible,  // the backup of the old bytes, or the note of the write under
                       // way, could not be made; nothing written
    Failed,            // nothing written: the file holds its old bytes
    LeftUnfinished,    // a failure left the file changed, and putting its old bytes
                       // back failed too: it may hold a mix of old and new
};

}  // namespace file
