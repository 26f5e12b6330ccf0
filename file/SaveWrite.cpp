#include "file/SaveWrite.h"

#include <cerrno>
#include <future>
#include <sys/stat.h>

#include "file/BackupFolder.h"
#include "file/Backups.h"
#include "file/ContentDigest.h"
#include "file/FolderSync.h"
#include "file/InPlaceBytes.h"
#include "file/NewFile.h"
#include "file/SaveFolders.h"
#include "file/WholeBytes.h"
#include "file/WriteTarget.h"
#include "file/WriteTurn.h"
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
// So before the save is touched, its old bytes are kept as a backup, and
// that backup is renamed to the note that the write is under way (see
// WriteNote.h), both on disk with one flush of their folder:
//
//   step                                      a kill or power cut here leaves
//   look at the save, open it, look for       the save as it was
//   holders, lock it, read it, compare, look
//   for the note of its last write
//   make the backup folder, keep the backup,  the save as it was, perhaps a
//   rename it to the note, flush the folder   temporary beside the backups
//   read the save once more, compare          the save as it was, and the note
//   write it in place, shorten it, flush it   the save old, new or a mix of
//   (or put the old bytes back)               both, and the note, which is
//                                             the backup of the old bytes
//   give the backup its name back, prune      the save new, or old again,
//   the backups, unlock                       perhaps the note
//
// The next load of the save finds a note left behind (LastWriteUnfinished)
// and says so, whichever name of the save it goes through; the note holds
// the bytes from before. The next write keeps the torn bytes as a backup of
// their own, marked torn, and its note says so, so that the warning stays
// until a write finishes.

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

// The other programs that have the save open and may write over it: an
// emulator. Another Quorvane takes the lock before it writes, so it waits
// for this write and then sees what it wrote.
std::vector<FileHolder> ProgramsThatMayWriteOverIt(dev_t device, ino_t inode) {
    std::vector<FileHolder> holders = OtherProcessesHolding(device, inode);
    std::erase_if(holders, IsQuorvane);
    return holders;
}

SaveWriteResult WriteOpenSave(FileOps& ops, WriteTarget& target, std::span<const uint8_t> bytes,
                              const SaveWriteOptions& options) {
    SaveWriteResult result;
    const int fd = target.file.Fd();
    // Looking through /proc for another program that holds the save takes
    // the processor a millisecond and more where many programs run: it runs
    // while the backup goes to disk, and the save is not touched before it
    // has answered.
    std::future<std::vector<FileHolder>> holders;
    if (options.refuseWhenHeldOpen)
        holders = std::async(std::launch::async, ProgramsThatMayWriteOverIt, target.info.st_dev, target.info.st_ino);
    // The turn this process took holds the lock already (see WriteTurn.h).
    const bool ourTurn = HoldsWriteTurn(target.info.st_dev, target.info.st_ino);
    switch (ourTurn ? LockResult::Taken : LockForWrite(ops, fd, options.lockWait)) {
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

    // The last write of the save, through whichever of its names, may have
    // left it torn: then its bytes are kept as torn, and this write's note
    // carries the warning on until a write finishes.
    const FileIdentity identity = IdentityOf(target.info);
    const std::vector<FoundNote> earlier = NotesOfSave(SeenAt(target.path, identity, old));
    const bool torn = !earlier.empty() && StateOf(earlier.front().note, old) == WrittenState::Torn;
    const WriteFolder folder = FolderForWrite(target.path, identity, earlier.empty() ? "" : earlier.front().folder);
    WriteNote note{Now(), torn, options.keepBackup, identity, DigestOf(old), DigestOf(bytes)};
    // The note of the last write may hold these very bytes already, where
    // that write never reached the save or put them back: this write's
    // note takes it over, and they are not kept twice.
    const bool takeOver = options.keepBackup && !earlier.empty() && earlier.front().folder == folder.path &&
                          earlier.front().note.withBackup && earlier.front().note.beforeTorn == torn &&
                          earlier.front().note.before.size == note.before.size &&
                          earlier.front().note.before.hash == note.before.hash;
    bool noted = false;
    bool backupAdded = false;
    // Takes the note back where nothing is written: the note taken over is
    // the earlier write's again, a backup made for this write goes.
    const auto withdraw = [&] {
        if (takeOver) {
            ops.Rename((folder.path + "/" + NoteNameOf(note)).c_str(), earlier.front().Path().c_str());
            return;
        }
        EndWriteUnderWay(ops, folder.path, note);
        if (backupAdded) ops.Unlink((folder.path + "/" + BackupNameOf(note)).c_str());
    };
    if (options.keepBackup) {
        if (folder.path.empty()) return Ended(std::move(result), WriteOutcome::BackupImpossible, FileError{"$HOME", ENOENT});
        if (folder.ownName)
            if (auto error = MakeBackupFolder(ops, folder.path, target.path))
                return Ended(std::move(result), WriteOutcome::BackupImpossible, *error);
        if (takeOver) {
            note.time = earlier.front().note.time;
            if (auto error = TakeOverWriteUnderWay(ops, earlier.front(), note))
                return Ended(std::move(result), WriteOutcome::BackupImpossible, *error);
        } else {
            const BackupKept kept = KeepBackup(ops, folder.path, old, note.time, torn);
            if (kept.error) return Ended(std::move(result), WriteOutcome::BackupImpossible, *kept.error);
            note.time = kept.time;
            backupAdded = kept.added;
            if (auto error = NoteWriteUnderWay(ops, folder.path, note))
                return Ended(std::move(result), WriteOutcome::BackupImpossible, *error);
        }
        result.backup = folder.path + "/" + BackupNameOf(note);
        if (auto error = SyncFolder(ops, folder.path)) {
            if (takeOver) withdraw();
            else EndWriteUnderWay(ops, folder.path, note);
            return Ended(std::move(result), WriteOutcome::BackupImpossible, *error);
        }
        noted = true;
    } else if (!folder.path.empty() && !(folder.ownName && MakeBackupFolder(ops, folder.path, target.path)) &&
               !NoteWriteUnderWay(ops, folder.path, note)) {
        // Without a backup the note is still worth having where it can be
        // made: a load after a kill still hears of it. The user chose to
        // write without what lives there, so its flush is not insisted on.
        SyncFolder(ops, folder.path);
        noted = true;
    }
    if (holders.valid() && !(result.holders = holders.get()).empty()) {
        if (noted) withdraw();
        result.backup.clear();
        result.outcome = WriteOutcome::HeldOpen;
        return result;
    }
    // This write's note, or none where none could be made over bytes that
    // were not torn, takes the place of those of earlier writes.
    if (noted || !torn)
        for (size_t i = takeOver ? 1 : 0; i < earlier.size(); ++i) EndWriteUnderWay(ops, earlier[i].folder, earlier[i].note);
    // While the note holds the backup, the backup is found under its name.
    const auto whereTheBackupIs = [&] {
        if (options.keepBackup) result.backup = folder.path + "/" + NoteNameOf(note);
    };

    // An emulator takes no lock: it may have written since the read.
    std::vector<uint8_t> now;
    const bool readAgain = ReadAsItIs(ops, fd, now);
    const int readError = errno;
    if (!readAgain || now != old) {
        if (noted) EndWriteUnderWay(ops, folder.path, note);
        if (readAgain) return Changed({true, std::move(now)});
        return Ended(std::move(result), WriteOutcome::Failed, FileError{target.path, readError});
    }

    const Replaced replaced = ReplaceBytes(ops, fd, old, bytes);
    const int error = errno;
    if (replaced == Replaced::LeftChanged) {
        whereTheBackupIs();
        return Ended(std::move(result), WriteOutcome::LeftUnfinished, FileError{target.path, error});
    }
    // Still under the lock: the note of another Quorvane's write, made
    // once this one unlocks, is never the one ended here. Torn bytes put
    // back keep their warning.
    if (noted && (replaced == Replaced::Written || !torn)) EndWriteUnderWay(ops, folder.path, note);
    else if (noted) whereTheBackupIs();
    if (options.keepBackup) PruneBackups(ops, folder.path);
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
