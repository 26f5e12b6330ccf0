/*
 * Judges a backup's bytes the way the game judges a save when it starts, and keeps the loaded
 * document and any findings beside the verdict. JudgeBackup reads the backup from disk and passes
 * it to JudgeBackupBytes. RestoredUnnamed then decides from the judgement whether a restore that
 * is not told which backup to write may choose this one.
 */
#include "save/BackupJudgement.h"

namespace save {

BackupJudgement JudgeBackupBytes(std::span<const uint8_t> bytes, bool torn, std::span<const uint8_t> saveNow) {
    BackupJudgement judgement;
    const LoadCheck check = judgement.document.LoadBytes(bytes);
    // The comparison with the save as it is now runs whatever the verdict, so even a refused
    // backup can say it is of another game.
    judgement.otherGame = AnotherGame(bytes, saveNow);
    if (!TakesImage(check.verdict)) judgement.verdict = BackupVerdict::NoSave;
    // Torn bytes are neither save, whatever the game makes of them.
    else if (torn) judgement.verdict = BackupVerdict::Torn;
    // In the order the game looks: the name's end mark, then the checksum.
    else if (check.game == GameSees::NoGameSaved) judgement.verdict = BackupVerdict::NoGameSaved;
    else if (check.game == GameSees::NoSave) judgement.verdict = BackupVerdict::GameSeesNoSave;
    else if (!check.checksumAccepted) judgement.verdict = BackupVerdict::ChecksumRefused;
    else {
        // Only here are findings computed, in the backup's own layout and edition. Every other
        // verdict leaves them empty.
        judgement.verdict = BackupVerdict::GameTakes;
        judgement.findings = FindingsOf(judgement.document.Bytes(), judgement.document.Layout(),
                                        judgement.document.GameEdition());
    }
    return judgement;
}

BackupJudgement JudgeBackup(const file::Backup& backup, std::span<const uint8_t> saveNow) {
    const std::optional<std::vector<uint8_t>> bytes = file::ReadBackup(backup, kMostSaveSize);
    // A backup that cannot be read whole returns the default judgement: verdict Unreadable, no
    // findings, no otherGame.
    if (!bytes) return {};
    return JudgeBackupBytes(*bytes, backup.torn, saveNow);
}

// Torn, refused and blank backups are already excluded because their verdict is not GameTakes. Of
// the rest, any of another game is passed over too.
bool RestoredUnnamed(const BackupJudgement& judgement) {
    return judgement.verdict == BackupVerdict::GameTakes && !judgement.otherGame;
}

}  // namespace save
