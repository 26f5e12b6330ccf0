/*
 * Reads one backup through a SaveDocument load and its getters into BackupContents, then lists the
 * places where its findings say the game would reject or undo something. Its read field stays
 * Unreadable when the bytes cannot be read. It is NoSave when the load does not take them.
 */
#include "save/BackupContents.h"

#include "save/SaveDocument.h"
#include "save/SaveFindings.h"

namespace save {

BackupContents ContentsOfBackup(const file::Backup& backup) {
    BackupContents contents;
    const std::optional<std::vector<uint8_t>> bytes = file::ReadBackup(backup, kMaxSaveSize);
    // A read that fails or runs over the bound leaves every field at its default, so read stays
    // Unreadable.
    if (!bytes) return contents;
    SaveDocument document;
    if (!TakesImage(document.LoadBytes(*bytes).verdict)) {
        contents.read = BackupContents::Read::NoSave;
        return contents;
    }
    contents.read = BackupContents::Read::Save;
    contents.trainer = document.GetTrainer();
    contents.party = document.GetParty();
    contents.torn = backup.torn;
    // Torn bytes get no findings: TakenByTheGame is already false for them, and rejectedAt stays
    // empty.
    if (contents.torn) return contents;
    for (const Finding& f : FindingsOf(document.Bytes(), document.GameEdition()))
        if (!IsInformation(f.kind)) contents.rejectedAt.push_back(f.where);
    return contents;
}

}  // namespace save
