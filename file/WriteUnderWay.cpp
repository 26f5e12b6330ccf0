/*
 * Keeps a note beside a save's backups while each write runs, and reads the notes back on load to
 * tell whether a save's last write was left half done. A note is either the write's backup renamed
 * to the note's name or an empty file: NoteWriteUnderWay puts it in place before a write,
 * TakeOverWriteUnderWay reuses an earlier note's backup, and EndWriteUnderWay turns it back once
 * the write is over. On load, NotesOfSave gathers every note, in any save folder, that TieOf and
 * the bytes tie to the save, newest first. LastWriteUnfinished then ends all but the newest and
 * judges that one by StateOf.
 */
#include "file/WriteUnderWay.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "file/BackupFolder.h"
#include "file/BackupName.h"
#include "file/BoundedFileRead.h"
#include "file/Descriptor.h"
#include "file/FolderListing.h"
#include "file/InodeNumbers.h"
#include "file/SaveFolders.h"

namespace file {

namespace {

// Whether another Quorvane is writing the save right now: its note is of a
// write under way, not of one that never finished.
bool WriterHoldsTheLock(const std::string& savePath) {
    // A shared lock refused with EWOULDBLOCK means another process holds the save's exclusive
    // lock. errno is read only after Flock has failed. A save that cannot be opened counts as not
    // locked.
    FileOps& ops = CurrentFileOps();
    Descriptor save(ops, ops.Open(savePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0));
    return save.IsOpen() && ops.Flock(save.Fd(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// The bytes a note's backup holds, those from before its write; empty
// when it has none, or they cannot be read whole.
std::vector<uint8_t> BytesBefore(const FoundNote& found) {
    // The read stops at the size the note records for the bytes before. The bytes are kept only
    // when they match the note's digest of them, so a backup that differs from what the note
    // recorded gives an empty result.
    const WriteNote& note = found.note;
    if (!note.withBackup) return {};
    // While the write is under way, the backup goes by the note's name.
    FileReadResult before = ReadBoundedFile(found.Path(), 0, note.before.size);
    if (before.status != FileReadStatus::Ok || !HoldsDigested(before.bytes, note.before)) return {};
    return std::move(before.bytes);
}

// An empty path, which NotedSave holds when its folder names no save, counts as no file there.
bool FileAt(const std::string& path) {
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

}  // namespace

// With a backup, that file already holds the bytes before, so a rename gives the note without a
// copy. Without one, O_NOFOLLOW keeps a link at the note's name from being followed, and O_TRUNC
// empties a leftover file of that name. A failed close is reported like a failed open, with the
// note's path and errno.
std::optional<FileError> NoteWriteUnderWay(FileOps& ops, const std::string& folder, const WriteNote& note) {
    const std::string path = folder + "/" + NoteNameOf(note);
    if (note.withBackup) {
        if (ops.Rename((folder + "/" + BackupNameOf(note)).c_str(), path.c_str()) != 0) return FileError{path, errno};
        return std::nullopt;
    }
    Descriptor made(ops, ops.Open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!made.IsOpen() || !made.Close()) return FileError{path, errno};
    return std::nullopt;
}

// The rename moves the earlier note's backup to the new note's name in the same folder, so the
// bytes before stay in one file throughout. If the rename fails, the earlier note stays as it was.
std::optional<FileError> TakeOverWriteUnderWay(FileOps& ops, const FoundNote& earlier, const WriteNote& note) {
    const std::string path = earlier.folder + "/" + NoteNameOf(note);
    if (ops.Rename(earlier.Path().c_str(), path.c_str()) != 0) return FileError{path, errno};
    return std::nullopt;
}

// Failures are dropped: a note left in place is one that LastWriteUnfinished finds and ends on a
// later load.
void EndWriteUnderWay(FileOps& ops, const std::string& folder, const WriteNote& note) {
    const std::string path = folder + "/" + NoteNameOf(note);
    if (note.withBackup) ops.Rename(path.c_str(), (folder + "/" + BackupNameOf(note)).c_str());
    else ops.Unlink(path.c_str());
}

// When the path cannot be resolved, the path as given is kept, so notes still have a path to
// compare with.
SaveSeen SeenAt(const std::string& path, FileIdentity identity, std::span<const uint8_t> bytes) {
    const std::string resolved = ResolvedSavePath(path);
    return {resolved.empty() ? path : resolved, identity, bytes, InodeNumbersKeptAt(path)};
}

// Cases: the same identity on a file system that keeps inode numbers is File whatever the paths.
// Suppose the noted path is /media/a/save with nothing there now, and the save is seen at
// /media/b/save. Then the identity alone cannot be File, and the noted file's absence makes it
// Bytes. With a file still at /media/a/save it is None.
NoteTie TieOf(const WriteNote& note, const NotedSave& noted, const SaveSeen& save) {
    const bool samePath = !noted.path.empty() && noted.path == save.path;
    if (note.identity == save.identity && (save.inodesKept || samePath)) return NoteTie::File;
    if (samePath || !noted.fileThere) return NoteTie::Bytes;
    return NoteTie::None;
}

// A whole match of either digest is tried first. A mix counts only when the backup itself matches
// the note's digest of the bytes before, since IsMixOf compares the save with it byte for byte.
bool HoldsBytesOfTheWrite(const WriteNote& note, std::span<const uint8_t> bytes, std::span<const uint8_t> before) {
    if (HoldsDigested(bytes, note.before) || HoldsDigested(bytes, note.after)) return true;
    return note.withBackup && HoldsDigested(before, note.before) && IsMixOf(bytes, before, note.after);
}

std::vector<FoundNote> NotesOfSave(const SaveSeen& save) {
    std::vector<FoundNote> found;
    for (const std::string& folder : AllSaveFolders()) {
        std::vector<FoundNote> inFolder;
        FolderListing listing(folder);
        while (const dirent* entry = listing.Next())
            if (const auto note = NoteOfName(entry->d_name)) inFolder.push_back({folder, *note});
        if (inFolder.empty()) continue;
        NotedSave noted{SavePathOfFolder(folder)};
        // Looked at once per folder and shared by every note found in it.
        noted.fileThere = FileAt(noted.path);
        for (FoundNote& note : inFolder) {
            bool ours = false;
            switch (TieOf(note.note, noted, save)) {
                case NoteTie::File: ours = true; break;
                case NoteTie::Bytes: {
                    // The backup is read only where the bytes are neither whole.
                    ours = HoldsBytesOfTheWrite(note.note, save.bytes, {}) ||
                           HoldsBytesOfTheWrite(note.note, save.bytes, BytesBefore(note));
                    break;
                }
                case NoteTie::None: break;
            }
            if (ours) found.push_back(std::move(note));
        }
    }
    // Newest first by the note's time. std::sort keeps no set order among notes of equal time.
    std::sort(found.begin(), found.end(),
              [](const FoundNote& a, const FoundNote& b) { return a.note.time > b.note.time; });
    return found;
}

// After is tested first, so a write that put back the very bytes it found counts as After. Bytes
// before that were already torn (beforeTorn) stay Torn: the write found nothing whole to fall back
// to.
WrittenState StateOf(const WriteNote& note, std::span<const uint8_t> bytesOnDisk) {
    if (HoldsDigested(bytesOnDisk, note.after)) return WrittenState::After;
    if (HoldsDigested(bytesOnDisk, note.before) && !note.beforeTorn) return WrittenState::Before;
    return WrittenState::Torn;
}

std::optional<UnfinishedWrite> LastWriteUnfinished(const SaveSeen& save) {
    const std::vector<FoundNote> notes = NotesOfSave(save);
    // The lock is asked about only once notes exist. A held lock leaves every note alone, even the
    // older ones.
    if (notes.empty() || WriterHoldsTheLock(save.path)) return std::nullopt;
    FileOps& ops = CurrentFileOps();
    // A later write of the save came after the older ones, whatever they left.
    for (size_t i = 1; i < notes.size(); ++i) EndWriteUnderWay(ops, notes[i].folder, notes[i].note);
    const FoundNote& newest = notes.front();
    if (StateOf(newest.note, save.bytes) != WrittenState::Torn) {
        EndWriteUnderWay(ops, newest.folder, newest.note);
        return std::nullopt;
    }
    // A torn save with no backup still yields an UnfinishedWrite, with both fields empty. With a
    // backup, the path is the note's own, since the backup goes by that name until the write ends.
    if (!newest.note.withBackup) return UnfinishedWrite{};
    return UnfinishedWrite{newest.Path(), BackupNameOf(newest.note)};
}

}  // namespace file
