#include "file/WriteUnderWay.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

#include "file/Backups.h"
#include "file/Descriptor.h"
#include "file/FolderListing.h"
#include "file/SaveFolders.h"

namespace file {

namespace {

// Whether another Quorvane is writing the save right now: its note is of a
// write under way, not of one that never finished.
bool WriterHoldsTheLock(const std::string& savePath) {
    FileOps& ops = CurrentFileOps();
    Descriptor save(ops, ops.Open(savePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0));
    return save.IsOpen() && ops.Flock(save.Fd(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Whether bytes are what a note says the write found or put in, or a mix of
// the two: the save the note was made for, reached now as another file.
bool BytesOfTheNotedSave(const FoundNote& found, std::span<const uint8_t> bytes) {
    const WriteNote& note = found.note;
    if (HoldsDigested(bytes, note.before) || HoldsDigested(bytes, note.after)) return true;
    if (!note.withBackup) return false;
    const std::optional<std::vector<uint8_t>> before =
        ReadBackup(Backup{BackupNameOf(note), found.Path(), note.time, note.before.size, note.beforeTorn}, note.before.size);
    return before && HoldsDigested(*before, note.before) && IsMixOf(bytes, *before, note.after);
}

}  // namespace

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

std::optional<FileError> TakeOverWriteUnderWay(FileOps& ops, const FoundNote& earlier, const WriteNote& note) {
    const std::string path = earlier.folder + "/" + NoteNameOf(note);
    if (ops.Rename(earlier.Path().c_str(), path.c_str()) != 0) return FileError{path, errno};
    return std::nullopt;
}

void EndWriteUnderWay(FileOps& ops, const std::string& folder, const WriteNote& note) {
    const std::string path = folder + "/" + NoteNameOf(note);
    if (note.withBackup) ops.Rename(path.c_str(), (folder + "/" + BackupNameOf(note)).c_str());
    else ops.Unlink(path.c_str());
}

std::vector<FoundNote> NotesOfSave(FileIdentity identity, std::span<const uint8_t> bytesOnDisk) {
    std::vector<FoundNote> found;
    for (const std::string& folder : AllSaveFolders()) {
        std::vector<FoundNote> inFolder;
        FolderListing listing(folder);
        while (const dirent* entry = listing.Next())
            if (const auto note = NoteOfName(entry->d_name)) inFolder.push_back({folder, *note});
        // Where a note names another file, whether its folder's save is
        // still that file is asked once.
        std::optional<bool> savedFileThere;
        for (FoundNote& note : inFolder) {
            bool ours = note.note.identity == identity;
            if (!ours) {
                if (!savedFileThere) savedFileThere = FolderIsOf(folder, note.note.identity);
                ours = !*savedFileThere && BytesOfTheNotedSave(note, bytesOnDisk);
            }
            if (ours) found.push_back(std::move(note));
        }
    }
    std::sort(found.begin(), found.end(),
              [](const FoundNote& a, const FoundNote& b) { return a.note.time > b.note.time; });
    return found;
}

WrittenState StateOf(const WriteNote& note, std::span<const uint8_t> bytesOnDisk) {
    if (HoldsDigested(bytesOnDisk, note.after)) return WrittenState::After;
    if (HoldsDigested(bytesOnDisk, note.before) && !note.beforeTorn) return WrittenState::Before;
    return WrittenState::Torn;
}

std::optional<UnfinishedWrite> LastWriteUnfinished(const std::string& savePath, FileIdentity identity,
                                                   std::span<const uint8_t> bytesOnDisk) {
    const std::vector<FoundNote> notes = NotesOfSave(identity, bytesOnDisk);
    if (notes.empty() || WriterHoldsTheLock(savePath)) return std::nullopt;
    FileOps& ops = CurrentFileOps();
    // A later write of the save came after the older ones, whatever they left.
    for (size_t i = 1; i < notes.size(); ++i) EndWriteUnderWay(ops, notes[i].folder, notes[i].note);
    const FoundNote& newest = notes.front();
    if (StateOf(newest.note, bytesOnDisk) != WrittenState::Torn) {
        EndWriteUnderWay(ops, newest.folder, newest.note);
        return std::nullopt;
    }
    if (!newest.note.withBackup) return UnfinishedWrite{};
    return UnfinishedWrite{newest.Path(), BackupNameOf(newest.note)};
}

}  // namespace file
