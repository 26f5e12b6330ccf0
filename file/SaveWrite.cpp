#include "file/SaveWrite.h"

#include <cerrno>
#include <sys/stat.h>

#include "file/BackupFolder.h"
#include "file/Backups.h"
#include "file/FolderSync.h"
#include "file/InPlaceBytes.h"
#include "file/NewFile.h"
#include "file/WholeBytes.h"
#include "file/WriteTarget.h"
#include "file/WriteUnderWay.h"

// Why the bytes go into the save itself, not into a new file renamed over
// it: a rename puts a new inode at the name, and everything that belonged
// to the old inode stays behind with it. The owner and group become whoever
// ran the editor (root, under sudo), ACL entries and extended attributes go,
// a second hard link keeps the old bytes, an emulator holding the file open
// goes on writing into the replaced one. Renaming also needs a folder that
// lets us make files in it, which the save's folder, the emulator's, need
// not be, and it leaves a temporary there when killed. So nothing is ever
// made in the save's folder.
//
// Writing in place is not atomic: the kernel may stop a write at any page.
// So before the save is touched, its old bytes are kept as a backup, and a
// note that the write is under way is put beside the backups, both flushed:
//
//   step                                      a kill or power cut here leaves
//   look at the save, open it, look for       the save as it was
//   holders, lock it, read it, compare
//   make the backup folder, keep the backup,  the save as it was, perhaps a
//   note the write, flush the folder          temporary beside the backups
//   read the save once more, compare          the save as it was, and the note
//   write it in place, shorten it, flush it   the save old, new or a mix of
//   (or put the old bytes back)               both, the note, and the backup
//                                             of the old bytes
//   remove the note, prune the backups,       the save new, or old again,
//   unlock                                    perhaps the note
//
// The next load of the save finds a note left behind (LastWriteUnfinished)
// and says so; the newest backup holds the bytes from before.

namespace file {

namespace {

BackupTime Now() { return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()); }

// The write ended, with nothing more to say than how.
SaveWriteResult Ended(WriteOutcome outcome) {
    SaveWriteResult result;
    result.outcome = outcome;
    return result;
}

// The write ended at a call that failed; result says what it did before.
SaveWriteResult Ended(SaveWriteResult result, WriteOutcome outcome, const FileError& error) {
    result.outcome = outcome;
    result.error = error;
    return result;
}

// The save does not hold what the caller expected: found is what it holds.
SaveWriteResult Changed(FileContent found) {
    SaveWriteResult result = Ended(WriteOutcome::ChangedOnDisk);
    result.found = std::move(found);
    return result;
}

// The file from its start to its end, as long as it is now.
bool ReadAsItIs(FileOps& ops, int fd, std::vector<uint8_t>& bytes) {
    struct stat info;
    return ops.Fstat(fd, &info) == 0 && ReadWhole(ops, fd, static_cast<size_t>(info.st_size), bytes);
}

SaveWriteResult WriteOpenSave(FileOps& ops, WriteTarget& target, std::span<const uint8_t> bytes,
                              const SaveWriteOptions& options) {
    SaveWriteResult result;
    const int fd = target.file.Fd();
    if (options.refuseWhenHeldOpen) {
        result.holders = OtherProcessesHolding(target.info.st_dev, target.info.st_ino);
        if (!result.holders.empty()) {
            result.outcome = WriteOutcome::HeldOpen;
            return result;
        }
    }
    switch (LockForWrite(ops, fd, options.lockWait)) {
        case LockResult::Taken: break;
        case LockResult::Busy: return Ended(WriteOutcome::Locked);
        case LockResult::Failed: return Ended(std::move(result), WriteOutcome::Failed, FileError{target.path, errno});
    }
    // Read under the lock, so what another Quorvane wrote while this one
    // waited is seen. The old bytes come from the file, not from what the
    // caller once read: they are what a failure puts back.
    std::vector<uint8_t> old;
    if (!ReadAsItIs(ops, fd, old)) return Ended(std::move(result), WriteOutcome::Failed, FileError{target.path, errno});
    if (options.expected && *options.expected != FileContent{true, old}) return Changed({true, std::move(old)});

    const std::string folder = BackupFolderFor(target.path);
    bool noted = false;
    if (options.keepBackup) {
        if (folder.empty()) return Ended(std::move(result), WriteOutcome::BackupImpossible, FileError{"$HOME", ENOENT});
        if (auto error = MakeBackupFolder(ops, folder, target.path))
            return Ended(std::move(result), WriteOutcome::BackupImpossible, *error);
        const BackupKept kept = KeepBackup(ops, folder, old, Now());
        if (kept.error) return Ended(std::move(result), WriteOutcome::BackupImpossible, *kept.error);
        result.backup = folder + "/" + kept.name;
        if (auto error = NoteWriteUnderWay(ops, folder, bytes, old, kept.name))
            return Ended(std::move(result), WriteOutcome::BackupImpossible, *error);
        if (auto error = SyncFolder(ops, folder)) {
            ClearWriteUnderWay(ops, folder);
            return Ended(std::move(result), WriteOutcome::BackupImpossible, *error);
        }
        noted = true;
    } else if (!folder.empty() && !MakeBackupFolder(ops, folder, target.path) &&
               !NoteWriteUnderWay(ops, folder, bytes, old, "")) {
        // Without a backup the note is still worth having where it can be
        // made: a load after a kill still hears of it. The user chose to
        // write without what lives there, so its flush is not insisted on.
        SyncFolder(ops, folder);
        noted = true;
    }

    // An emulator takes no lock: it may have written since the read.
    std::vector<uint8_t> now;
    const bool readAgain = ReadAsItIs(ops, fd, now);
    const int readError = errno;
    if (!readAgain || now != old) {
        if (noted) ClearWriteUnderWay(ops, folder);
        if (readAgain) return Changed({true, std::move(now)});
        return Ended(std::move(result), WriteOutcome::Failed, FileError{target.path, readError});
    }

    const Replaced replaced = ReplaceBytes(ops, fd, old, bytes);
    const int error = errno;
    if (replaced == Replaced::LeftChanged)
        return Ended(std::move(result), WriteOutcome::LeftUnfinished, FileError{target.path, error});
    // Still under the lock: the note of another Quorvane's write, made
    // once this one unlocks, is never the one removed here.
    if (noted) ClearWriteUnderWay(ops, folder);
    if (options.keepBackup) PruneBackups(ops, folder);
    if (replaced == Replaced::PutBack)
        return Ended(std::move(result), WriteOutcome::Failed, FileError{target.path, error});
    result.outcome = WriteOutcome::Written;
    return result;
}

}  // namespace

SaveWriteResult WriteSave(const std::string& path, std::span<const uint8_t> bytes, const SaveWriteOptions& options) {
    FileOps& ops = CurrentFileOps();
    WriteTarget target = OpenWriteTarget(ops, path);
    switch (target.state) {
        case WriteTarget::State::Open: return WriteOpenSave(ops, target, bytes, options);
        case WriteTarget::State::Refused:
            return Ended(SaveWriteResult(), WriteOutcome::Failed, FileError{target.path, target.error});
        case WriteTarget::State::Absent: break;
    }
    if (options.expected && options.expected->exists) return Changed({false, {}});
    if (auto error = WriteNewFile(ops, path, bytes)) return Ended(SaveWriteResult(), WriteOutcome::Failed, *error);
    return Ended(WriteOutcome::Written);
}

}  // namespace file
