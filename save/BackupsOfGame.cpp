/*
 * Gathers the backups a list or restore offers for a save. It takes the save's own backups first.
 * Only when there are none, and the save on disk can still be read and has an owner, does it
 * search every save folder for backups of that same owner. It records the save paths those backups
 * were kept for, and which game they belong to.
 */
#include "save/BackupsOfGame.h"

#include <algorithm>

#include "file/BoundedFileRead.h"
#include "file/SaveFolders.h"
#include "save/SaveDocument.h"

namespace save {

namespace {

// Of the backups in folder, those of owner's game.
void AddBackupsOfGame(const std::string& folder, const SaveOwner& owner, SaveBackups& found) {
    // any makes sure each folder adds its save path to keptFor once, and only when at least one of
    // its backups matched.
    bool any = false;
    for (file::Backup& backup : file::BackupsIn(folder).backups) {
        const std::optional<std::vector<uint8_t>> bytes = file::ReadBackup(backup, kMostSaveSize);
        // Backups that cannot be read, or that have no owner or another owner, are skipped one by
        // one. They do not end the search.
        if (!bytes || OwnerOf(*bytes) != owner) continue;
        // The backup is moved into the list. The list from BackupsIn is a temporary that is not
        // used again.
        found.list.backups.push_back(std::move(backup));
        any = true;
    }
    if (any) found.keptFor.push_back(file::SavePathOfFolder(folder));
}

}  // namespace

SaveBackups BackupsOfSave(const std::string& savePath) {
    SaveBackups found{file::ListBackups(savePath), {}, std::nullopt};
    // An error listing the save's own backups, or any own backup at all, ends the search here.
    // keptFor is then empty and game is nullopt, which marks the list as the save's own.
    if (found.list.error || !found.list.backups.empty()) return found;
    const file::FileReadResult now = file::ReadBoundedFile(savePath, 0, kMostSaveSize);
    // When the save is gone or cannot be read there is no owner to search by, so only the (empty)
    // own list comes back.
    if (now.status != file::FileReadStatus::Ok) return found;
    const std::optional<SaveOwner> owner = OwnerOf(now.bytes);
    if (!owner) return found;
    std::vector<std::string> folders = file::AllSaveFolders();
    // The same list every time, whatever order the folder lists them in.
    std::sort(folders.begin(), folders.end());
    for (const std::string& folder : folders) AddBackupsOfGame(folder, *owner, found);
    // Backups from several folders are merged into one list, newest first, as SaveBackups.list
    // promises.
    file::SortNewestFirst(found.list.backups);
    // game is set only when some other folder gave backups. An empty search leaves it nullopt,
    // like a save's own list.
    if (!found.list.backups.empty()) found.game = owner;
    return found;
}

}  // namespace save
