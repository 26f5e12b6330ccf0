#pragma once
#include <string>

#include "file/Backups.h"

// What a backup holds (save/BackupContents.h), in a few words a player
// recognises, and whether the game takes it.
namespace cli {

struct BackupContents {
    // "ASH, play time 12:34:56; party: BULBASAUR 5, PIKACHU 12"; empty when
    // the bytes hold no save of these games.
    std::string summary;
    // Empty when the game takes the save as it is; else why not, such as
    // "torn: a write of the save did not finish" or "the game would reject
    // or undo: party.1".
    std::string refusal;
};

BackupContents ContentsOf(const file::Backup& backup);

}  // namespace cli
