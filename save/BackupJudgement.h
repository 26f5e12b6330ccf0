#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "file/Backups.h"
#include "save/SaveDocument.h"
#include "save/SaveFindings.h"
#include "save/SaveOwner.h"

// What a backup would be were it written back into its save, judged as the
// game judges a save when it starts: the one rule behind every list of
// backups and every restore that picks one itself, in the layout of the
// backup's own games. The game refuses a save only for its main checksum or
// a player's name without its end mark (no save at all); everything else it
// loads, ignoring the box checksums and undoing or misreading what the
// findings say, so such a backup is one the game takes, with the findings
// beside it.
namespace save {

enum class BackupVerdict {
    GameTakes,        // findings: what the game ignores, undoes or misreads, and information
    Torn,             // the bytes a write that never finished left: neither save
    ChecksumRefused,  // "The file data is destroyed!": the game loads nothing
    GameSeesNoSave,   // no end mark in the player's name: no CONTINUE
    NoGameSaved,      // a blank file, as an emulator makes one: no CONTINUE
    NoSave,           // not a save of these games: its length is none
    Unreadable,       // it cannot be read whole
};

struct BackupJudgement {
    BackupVerdict verdict = BackupVerdict::Unreadable;
    std::vector<Finding> findings;
    // A save of another game than the save holds now (see SaveOwner.h).
    std::optional<OtherGame> otherGame;
    // The backup as a load takes it, for what it holds; empty where none does.
    SaveDocument document;
};

// A backup's bytes judged, torn or not, and compared with what its save
// holds now (saveNow; empty when the save is gone or unread, and then
// there is nothing to compare).
BackupJudgement JudgeBackupBytes(std::span<const uint8_t> bytes, bool torn, std::span<const uint8_t> saveNow);
// The same for the backup on disk; Unreadable when it cannot be read whole.
BackupJudgement JudgeBackup(const file::Backup& backup, std::span<const uint8_t> saveNow);

// Whether a restore that is not told which backup to write may take this
// one: the game takes it, it is not torn, and it is of the game the save
// holds now. Every other one it passes over, saying why.
bool RestoredUnnamed(const BackupJudgement& judgement);

}  // namespace save
