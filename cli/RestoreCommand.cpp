// quorvane-save restore: a backup written back into its save through the
// same write as every edit, which keeps a backup of what it replaces.
#include <iostream>

#include "cli/Commands.h"
#include "cli/BadInput.h"
#include "cli/SaveFile.h"
#include "file/Backups.h"
#include "file/BoundedFileRead.h"
#include "file/SaveWrite.h"
#include "save/LoadCheck.h"
#include "save/SaveLayout.h"

namespace cli {

namespace {

// WHICH: the number `backups` shows (1 the newest) or a backup's name.
const file::Backup& Chosen(const file::BackupList& list, const std::string& savePath,
                           const std::optional<std::string>& which) {
    const std::string allowed = "1 to " + std::to_string(list.backups.size()) + " or a name quorvane-save backups " +
                                savePath + " lists";
    if (list.backups.empty()) throw BadInput{"SAVE", savePath, "a save with a backup (none is kept for it)"};
    if (!which) return list.backups.front();
    for (const file::Backup& b : list.backups)
        if (b.name == *which) return b;
    const bool number = !which->empty() && which->find_first_not_of("0123456789") == std::string::npos;
    if (number && which->size() <= 3) {
        const size_t n = std::stoul(*which);
        if (n >= 1 && n <= list.backups.size()) return list.backups[n - 1];
    }
    throw BadInput{"WHICH", *which, allowed};
}

}  // namespace

int RunRestore(const std::string& savePath, const std::optional<std::string>& which, const SaveOptions& options) {
    const file::BackupList list = file::ListBackups(savePath);
    if (list.error) throw BadInput{"SAVE", savePath, "a save whose backups can be read (" + list.error->path + ")"};
    const file::Backup& backup = Chosen(list, savePath, which);
    const std::optional<std::vector<uint8_t>> bytes = file::ReadBackup(backup, save::kMaxSaveSize);
    if (!bytes) throw BadInput{"WHICH", backup.name, "a backup that can be read whole"};
    if (!save::TakesImage(save::CheckLoad(file::FileReadStatus::Ok, *bytes).verdict))
        throw BadInput{"WHICH", backup.name, "a backup that holds a save of these games"};

    // What the save holds now is what the write may replace: the game
    // writing it meanwhile is not overwritten.
    file::SaveWriteOptions write;
    write.keepBackup = options.keepBackup;
    write.refuseWhenHeldOpen = !options.force;
    const file::FileReadResult now = file::ReadBoundedFile(savePath, 0, save::kMaxSaveSize * 2);
    if (now.status == file::FileReadStatus::Ok) write.expected = file::FileContent{true, now.bytes};
    const file::SaveWriteResult written = file::WriteSave(savePath, *bytes, write);
    RefuseUnwritten(savePath, written);
    std::cerr << "quorvane-save: restored " << backup.name << " into " << savePath
              << (written.backup.empty() ? "" : " (before: " + written.backup + ")") << '\n';
    return 0;
}

}  // namespace cli
