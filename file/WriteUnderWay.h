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

// A save as a look at it finds it, to tell which notes are of its writes.
struct SaveSeen {
    std::string path;  // its full path, links followed
    FileIdentity identity;
    std::span<const uint8_t> bytes;
    bool inodesKept = true;  // its file system keeps inode numbers across mounts (see InodeNumbers.h)
};

// The save at path, which holds bytes, as it is seen now: its path
// resolved, and whether its file system keeps inode numbers.
SaveSeen SeenAt(const std::string& path, FileIdentity identity, std::span<const uint8_t> bytes);

// The save a note was made for, as the note's folder tells it.
struct NotedSave {
    std::string path;         // as the folder names it (see SavePathOfFolder); empty when it names none
    bool fileThere = false;   // some file is at that path now
};

// How a note may be told to be a save's.
enum class NoteTie {
    None,   // it is not
    File,   // it is: made for the same file
    Bytes,  // only if the save holds the note's bytes (see HoldsBytesOfTheWrite)
};

// The rule, one place for every look at a save: a note is the save's when
// it was made for the same file: the same device and inode, and, where the
// file system does not keep inode numbers, the same path, for there another
// save may have the number since. Else only the save's bytes can tell, and
// only where the note's own save is not where its folder says any more (a
// card mounted elsewhere) or the save is reached by that very path (a card
// plugged in again, its inode numbers given out anew): a copy of the save's
// bytes beside a save that is still there is not that save.
NoteTie TieOf(const WriteNote& note, const NotedSave& noted, const SaveSeen& save);

// Whether bytes are the ones a note says its write found or put in, or a
// mix of exactly those two (see IsMixOf); before, the note's backup, tells
// the bytes before byte for byte, and is empty when there is none to read.
bool HoldsBytesOfTheWrite(const WriteNote& note, std::span<const uint8_t> bytes, std::span<const uint8_t> before);

// The notes of writes of a save, newest first, found in any save's folder
// by the rule of TieOf, so by the file and not by its name alone: whichever
// of its names the write went through, and on a card mounted elsewhere or
// plugged in again, by the bytes.
std::vector<FoundNote> NotesOfSave(const SaveSeen& save);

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

// Whether the last write of the save never finished and may have left it
// torn, given the bytes it holds now: the state of its newest note. A note
// of a write that never reached the save, or that finished, ends here
// (older notes of the same save with it), and the answer is nullopt; so is
// it while another Quorvane holds the save's lock: that write is under way.
std::optional<UnfinishedWrite> LastWriteUnfinished(const SaveSeen& save);

}  // namespace file
