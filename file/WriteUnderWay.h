#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "file/FileError.h"
#include "file/FileOps.h"
#include "file/WriteNote.h"

namespace file {

// The note of a write under way (see WriteNote.h), beside a save's backups
// and never beside the save: the save's folder is the emulator's, and a
// file left there is one the player did not ask for.

// Notes the write in folder: the backup of the bytes before, named
// BackupNameOf(note), takes the note's name; without a backup an empty note
// is made. Either reaches the disk with the folder's next flush.
std::optional<FileError> NoteWriteUnderWay(FileOps& ops, const std::string& folder, const WriteNote& note);

struct FoundNote;

// Notes the write by the note of an earlier write of the save in the same
// folder, whose backup holds the bytes this write replaces: renamed to the
// new note, it is that note and no longer the earlier one at once.
std::optional<FileError> TakeOverWriteUnderWay(FileOps& ops, const FoundNote& earlier, const WriteNote& note);

// Ends the note: its backup takes its own name again, an empty note goes.
// Not flushed: should a power cut bring the note back, the save holds what
// the note says it held before or what the write put in, and the next load
// ends it again.
void EndWriteUnderWay(FileOps& ops, const std::string& folder, const WriteNote& note);

struct FoundNote {
    std::string folder;
    WriteNote note;
    std::string Path() const { return folder + "/" + NoteNameOf(note); }
};

// The notes of writes of a save, newest first, found in any save's folder
// by the file, not by its name: those made for the same file (device and
// inode, whichever of its names the write went through); and, where the
// file a note was made for is not where its folder says any more (a memory
// card mounted elsewhere gets another device and inode), those whose bytes
// before or after the save holds, or a mix of them.
std::vector<FoundNote> NotesOfSave(FileIdentity identity, std::span<const uint8_t> bytesOnDisk);

// What a save holds, by the note of its last write.
enum class WrittenState {
    Before,  // the bytes from before that write: it never reached the save
    After,   // the bytes that write put in: it finished
    Torn,    // anything else, or the bytes before when they were torn already
};
WrittenState StateOf(const WriteNote& note, std::span<const uint8_t> bytesOnDisk);

struct UnfinishedWrite {
    // The full path of the backup of the bytes from before that write, and
    // its name as the backups are listed; empty when none was kept.
    std::string backup;
    std::string backupName;
};

// Whether the last write of the save (identity, reached at savePath) never
// finished and may have left it torn, given the bytes it holds now: the
// state of its newest note. A note of a write that never reached the save,
// or that finished, ends here (older notes of the same save with it), and
// the answer is nullopt; so is it while another Quorvane holds the save's
// lock: that write is under way.
std::optional<UnfinishedWrite> LastWriteUnfinished(const std::string& savePath, FileIdentity identity,
                                                   std::span<const uint8_t> bytesOnDisk);

}  // namespace file
