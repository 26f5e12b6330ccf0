#pragma once
#include <QString>
#include "game/Language.h"
#include "save/BackupJudgement.h"

// What the game makes of a backup, in the window's words.
namespace pc {

// What the game makes of a backup, in a few words, as quorvane-save backups
// says it ("the game takes it", "the game takes it (information: Checksum of
// box 1)", "torn: a write of the save did not finish"), and whose game it is
// where that is not the save's.
QString BackupVerdictText(const save::BackupJudgement& judgement);
// "a save of GARY (ID 4242), not of ASH (ID 4660) as the save holds", the
// names in the letters of language's games.
QString OtherGameText(const save::OtherGame& other, game::Language language);

// "Restored into FILE the backup made MADE (HOLDS)." after a backup went back
// into its file, HOLDS left out when empty.
QString RestoredText(const QString& file, const QString& made, const QString& holds);

}  // namespace pc
