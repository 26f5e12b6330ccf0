#include "file/WriteUnderWay.h"

#include <cerrno>
#include <fcntl.h>
#include <sstream>
#include <sys/file.h>

#include "file/BackupFolder.h"
#include "file/BackupName.h"
#include "file/BoundedFileRead.h"
#include "file/Descriptor.h"
#include "file/FlushedFile.h"
#include "file/Fnv1a.h"

namespace file {

namespace {

// Longer than any note: a size, a hash and a backup name, three times over.
constexpr size_t kNoteMaxSize = 4096;

std::string SizeAndHashOf(std::span<const uint8_t> bytes) {
    return std::to_string(bytes.size()) + " " + HexOf(Fnv1a(bytes));
}

// The value of the line that begins with key and a space; empty when none.
std::string ValueOf(const std::string& note, const std::string& key) {
    std::istringstream lines(note);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(key + " ")) return line.substr(key.size() + 1);
    return "";
}

// Whether another Quorvane is writing the save right now: its note is of a
// write under way, not of one that never finished.
bool WriterHoldsTheLock(const std::string& savePath) {
    FileOps& ops = CurrentFileOps();
    Descriptor save(ops, ops.Open(savePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0));
    return save.IsOpen() && ops.Flock(save.Fd(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

}  // namespace

std::optional<FileError> NoteWriteUnderWay(FileOps& ops, const std::string& folder,
                                           std::span<const uint8_t> newBytes, std::span<const uint8_t> oldBytes,
                                           const std::string& backupName) {
    std::string note = "new " + SizeAndHashOf(newBytes) + "\nold " + SizeAndHashOf(oldBytes) + "\n";
    if (!backupName.empty()) note += "backup " + backupName + "\n";
    return PutFlushedFile(ops, folder, kWriteUnderWayName, {reinterpret_cast<const uint8_t*>(note.data()), note.size()});
}

void ClearWriteUnderWay(FileOps& ops, const std::string& folder) {
    ops.Unlink((folder + "/" + kWriteUnderWayName).c_str());
}

std::optional<UnfinishedWrite> LastWriteUnfinished(const std::string& savePath, std::span<const uint8_t> bytesOnDisk) {
    const std::string resolved = ResolvedSavePath(savePath);
    const std::string folder = BackupFolderFor(resolved);
    if (folder.empty()) return std::nullopt;
    const FileReadResult read = ReadBoundedFile(folder + "/" + kWriteUnderWayName, 0, kNoteMaxSize);
    if (read.status == FileReadStatus::CannotRead || WriterHoldsTheLock(resolved)) return std::nullopt;
    // A note that says nothing readable still says a write was under way.
    const std::string note(read.bytes.begin(), read.bytes.end());
    const std::string now = SizeAndHashOf(bytesOnDisk);
    if (ValueOf(note, "new") == now) {
        ClearWriteUnderWay(CurrentFileOps(), folder);
        return std::nullopt;
    }
    // Only a backup's name leads to a file, never a path the note was made to hold.
    const std::string backup = ValueOf(note, "backup");
    return UnfinishedWrite{ValueOf(note, "old") == now, TimeOfBackupName(backup) ? folder + "/" + backup : ""};
}

}  // namespace file
