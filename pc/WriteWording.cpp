/*
 * Turns the outcome of a save write, or the model's refusal to write at all, into the translated
 * sentence the window shows. Both functions give an empty string when everything was written or
 * nothing was refused. The messages that carry a file error get " (path: system reason)" through
 * Why, or nothing when the result holds no error.
 */
#include "pc/WriteWording.h"

#include "pc/WordingContext.h"

namespace pc {

// The switch names every outcome. A value outside the enum falls through to the empty string after
// it.
QString WriteOutcomeText(const file::SaveWriteResult& result) {
    switch (result.outcome) {
        // Written needs no sentence; callers take the empty string as nothing to say.
        case file::WriteOutcome::Written: return {};
        case file::WriteOutcome::ChangedOnDisk:
            return Words::tr("Nothing written: another program wrote the save since it was opened here.");
        case file::WriteOutcome::HeldOpen:
            return Words::tr("Nothing written: another program has the save open and may write over it.");
        case file::WriteOutcome::Locked:
            return Words::tr("Nothing written: another Quorvane is writing this save. Try again in a moment.");
        case file::WriteOutcome::BackupImpossible:
            // %1 is Why's part: " (PATH: reason)" when result.error is set, and empty otherwise,
            // so the sentence still reads whole without it.
            return Words::tr("Nothing written: the backup of the save as it was cannot be made%1. Free some space or "
                      "check the permissions of your backup folder; or write again to write without a backup.")
                .arg(Why(result.error));
        case file::WriteOutcome::Failed:
            return Words::tr("Nothing written: the save cannot be written%1. It keeps its old bytes.").arg(Why(result.error));
        // This is the one outcome that does not begin "Nothing written": the save's bytes may
        // already be changed, so the message points to the backup rather than to the old file.
        case file::WriteOutcome::LeftUnfinished:
            return Words::tr("The write did not finish%1: the save may be torn. Restore the newest backup (File, Backups…), "
                      "which holds the save from before this write.")
                .arg(Why(result.error));
    }
    // This is reached only by an outcome value the switch does not name.
    return {};
}

// Gives the sentence for a write the save model refused before touching the file; None gives the
// empty string, like Written above.
QString WriteRefusalText(save::WriteRefusal refusal) {
    switch (refusal) {
        case save::WriteRefusal::None: return {};
        case save::WriteRefusal::BadPartySpecies:
            return Words::tr("Nothing written: a party member's species is no species of the games.");
        case save::WriteRefusal::ChecksumRefused:
            return Words::tr("Nothing written: the game refused this save's checksum when it was opened.");
        case save::WriteRefusal::GameSeesNoSave:
            return Words::tr("Nothing written: the game sees no save in this file, and Quorvane PC does not write into it.");
        case save::WriteRefusal::BackupIsNoSave:
            return Words::tr("Nothing written: the backup holds no save of these games.");
        case save::WriteRefusal::BackupOfAnotherGame:
            return Words::tr("Nothing written: the backup is a save of another game than the file holds.");
        case save::WriteRefusal::LayoutUnknown:
            return Words::tr("Nothing written: this save's bytes read alike as a save of the Japanese games and of the "
                             "others. Say its language first (Game, Language of the game).");
    }
    // This is reached only by a refusal value the switch does not name.
    return {};
}

}  // namespace pc
