#pragma once
#include <optional>
#include <string>
#include <vector>

#include "file/Backups.h"
#include "save/SaveOwner.h"

// The backups a list or a restore of a save offers: its own, kept by the
// writes of any of its names; and where it has none, those of the same game
// (the player's name and ID, SaveOwner.h) kept for a save under another
// name, as a save renamed (mv a.sav b.sav) leaves them. A renamed save is a
// new path and, on many file systems and cards, a new file, so neither its
// path nor its identity finds them: only its game does.
namespace save {

struct SaveBackups {
    file::BackupList list;  // newest first
    // Where the backups were kept for another save of the same game: the
    // paths they were kept for (as their folders name them), and whose game
    // they are. Empty and nullopt for the save's own.
    std::vector<std::string> keptFor;
    std::optional<SaveOwner> game;
};

// The backups of the save at savePath (which may be gone since, and then
// only its own are looked for).
SaveBackups BackupsOfSave(const std::string& savePath);

}  // namespace save
