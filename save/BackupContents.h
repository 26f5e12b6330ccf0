#pragma once
#include <optional>
#include <string>
#include <vector>

#include "file/Backups.h"
#include "save/Member.h"
#include "save/Trainer.h"

// What a backup of a save holds, read through the model's load and its
// getters, and whether the game takes it as it is: the same for every
// front end, which each say it in their own words.
namespace save {

struct BackupContents {
    enum class Read {
        Save,        // a save of these games
        Unreadable,  // gone, unreadable, or too long to be one
        NoSave,      // bytes the load does not take
    } read = Read::Unreadable;
    // For a save: its trainer (name, play time…) and party.
    Trainer trainer;
    std::vector<Member> party;
    // The bytes a write that never finished left in the save.
    bool torn = false;
    // Where the game would reject or undo something in it, as the findings
    // name places ("party.1", "checksum"); empty when it takes it as it is.
    std::vector<std::string> rejectedAt;

    // Whether the game takes the save as it is: the one a restore picks.
    bool TakenByTheGame() const { return read == Read::Save && !torn && rejectedAt.empty(); }
};

BackupContents ContentsOfBackup(const file::Backup& backup);

}  // namespace save
