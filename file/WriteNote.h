#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "file/BackupName.h"
#include "file/ContentDigest.h"
#include "file/FileIdentity.h"

namespace file {

// The note, in a save's backup folder, that a write of that save is under
// way: there before the save is touched, gone once the save holds the new
// bytes flushed, or its old bytes again. Found by a later load, it tells
// that the write never finished (a kill, a power cut, a failure that could
// not put the old bytes back): the save may hold a mix of old and new.
//
// The note is a name: all it says is in the name of a file, so it reaches
// the disk with the flush of its folder, which the backup's name needs
// anyway, and costs no flush of its own. The file is the backup of the
// bytes before the write, renamed for as long as the write is under way,
// or an empty file when no backup was kept:
//
//   2025-03-14T09-26-53.123456Z.under-way.2049.1835042.32768-0123456789abcdef.32768-fedcba9876543210.1a2b3c4d….sav
//   2025-03-14T09-26-53.123456Z.under-way-unkept.2049.1835042.32768-….note
//
// the time of the backup (marked "-torn" when the bytes before were torn),
// the device and inode of the save, the size and hash of the bytes before
// and of those being written, and a hash of each page of the latter.
struct WriteNote {
    BackupTime time;          // when the write began: the name of its backup
    bool beforeTorn = false;  // the bytes before were torn by an earlier write
    bool withBackup = true;   // the note is the backup of the bytes before; else empty
    FileIdentity identity;    // the save, as the write found it
    ContentDigest before;     // size and hash
    ContentDigest after;      // size, hash and pages
};

std::string NoteNameOf(const WriteNote& note);
// nullopt for a name that is no note's.
std::optional<WriteNote> NoteOfName(std::string_view name);

// The name of the backup a note with a backup is once the write is over.
std::string BackupNameOf(const WriteNote& note);

}  // namespace file
