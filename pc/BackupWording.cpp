/*
 * Puts the model's judgement of a backup into the window's words. Each verdict has its own phrase,
 * and a backup the game takes also lists the places of its findings. A backup of another game than
 * the save's gets that game's owner, joined after a semicolon. The message after a restore is
 * built here too.
 */
#include "pc/BackupWording.h"

#include "pc/FindingWording.h"
#include "pc/SlotNames.h"
#include "pc/WordingContext.h"

namespace pc {

QString BackupVerdictText(const save::BackupJudgement& judgement) {
    using V = save::BackupVerdict;
    QString verdict;
    switch (judgement.verdict) {
        case V::GameTakes: {
            QStringList where;
            // Each finding adds its place; with no findings the verdict stays the bare phrase.
            for (const save::Finding& f : judgement.findings) where << WhereText(f.where, judgement.document);
            verdict = where.isEmpty() ? Words::tr("the game takes it")
                                      : Words::tr("the game takes it (information: %1)").arg(where.join(QStringLiteral(", ")));
            break;
        }
        case V::Torn: verdict = Words::tr("torn: a write of the save did not finish"); break;
        case V::ChecksumRefused: verdict = Words::tr("the game refuses it: its checksum does not match its data"); break;
        case V::GameSeesNoSave:
            verdict = Words::tr("the game refuses it: the player's name has no end mark, so it sees no save");
            break;
        case V::NoGameSaved: verdict = Words::tr("the game refuses it: no game was saved in it yet"); break;
        case V::NoSave: verdict = Words::tr("no save of these games"); break;
        case V::Unreadable: verdict = Words::tr("cannot be read"); break;
    }
    if (!judgement.otherGame) return verdict;
    // The owners' names are read in the letters of the backup's own document.
    return Words::tr("%1; %2").arg(verdict, OtherGameText(*judgement.otherGame, LanguageOf(judgement.document)));
}

QString OtherGameText(const save::OtherGame& other, game::Language language) {
    const auto owner = [language](const save::SaveOwner& o) {
        return Words::tr("%1 (ID %2)").arg(NameSlotText(o.name, language)).arg(o.id);
    };
    // bytes is whose game the backup's bytes hold and file is whose the save holds, so the
    // backup's owner comes first.
    return Words::tr("a save of %1, not of %2 as the save holds").arg(owner(other.bytes), owner(other.file));
}

QString RestoredText(const QString& file, const QString& made, const QString& holds) {
    return holds.isEmpty() ? Words::tr("Restored into %1 the backup made %2.").arg(file, made)
                           : Words::tr("Restored into %1 the backup made %2 (%3).").arg(file, made, holds);
}

}  // namespace pc
