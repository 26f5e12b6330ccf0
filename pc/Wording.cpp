#include "pc/Wording.h"

#include <QCoreApplication>
#include <cstring>

namespace pc {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("pc::Wording", text); }

QString Why(const std::optional<file::FileError>& error) {
    if (!error) return {};
    return Tr(" (%1: %2)").arg(QString::fromStdString(error->path), QString::fromLocal8Bit(std::strerror(error->error)));
}

}  // namespace

Notice LoadNotice(save::LoadVerdict verdict) {
    switch (verdict) {
        case save::LoadVerdict::Loaded: return {};
        case save::LoadVerdict::Unreadable:
            return {Tr("The file cannot be read."),
                    Tr("Check that it is there and that you may read it, then open it again.")};
        case save::LoadVerdict::WrongLength:
            return {Tr("This file is not a battery save of Pokemon Red, Blue or Yellow: a save has 13604 to 50000 bytes."),
                    Tr("Open the .sav file your emulator keeps beside the game.")};
        case save::LoadVerdict::JapaneseSave:
            return {Tr("This is a save of the Japanese games, which lay out their saves otherwise."),
                    Tr("Only saves of the English, French, German, Italian and Spanish games can be opened.")};
        case save::LoadVerdict::NoMembers:
            return {Tr("The party is empty: no game has been saved in this file yet, or the party was lost."),
                    Tr("Save once in the game after receiving your first Pokemon, or add a member in the Party and boxes page.")};
        case save::LoadVerdict::TooManyMembers:
            return {Tr("The party counts more than six members, which the game cannot hold."),
                    Tr("Look at the findings: the game would write past the party. A backup of an earlier write may hold it sound.")};
        case save::LoadVerdict::BadSpecies:
            return {Tr("A party member's species is no species of the games."),
                    Tr("Look at the findings and the Party and boxes page; the member can be given a species.")};
    }
    return {};
}

Notice UnfinishedWriteNotice(const QString& backup) {
    if (backup.isEmpty())
        return {Tr("The last write of this save did not finish: it may hold part of the new bytes and part of the old."),
                Tr("Look at the party and the boxes before you write it again.")};
    return {Tr("The last write of this save did not finish: it may hold part of the new bytes and part of the old."),
            Tr("If it is not what you wrote, restore the newest backup (File, Backups…), which holds the save from before that write.")};
}

QString RefusalText(const save::Refusal& refusal) {
    return Tr("Not changed: %1 cannot be %2; it takes %3.")
        .arg(QString::fromStdString(refusal.field), QString::fromStdString(refusal.value),
             QString::fromStdString(refusal.allowed));
}

QString MemberFileText(member::MemberFileCheck check) {
    switch (check) {
        case member::MemberFileCheck::Ok: return {};
        case member::MemberFileCheck::Unreadable: return Tr("The member file cannot be read.");
        case member::MemberFileCheck::WrongLength: return Tr("This is no member file: a member file has 75 bytes.");
        case member::MemberFileCheck::WrongMagic: return Tr("This is no member file: a member file starts with PKMN.");
        case member::MemberFileCheck::BadCheckBytes:
            return Tr("The member file is damaged: its check bytes do not match its contents.");
        case member::MemberFileCheck::NoSuchSpecies: return Tr("The member file holds no species of the games.");
        case member::MemberFileCheck::NoSuchMove: return Tr("The member file holds a move that is no move of the games.");
    }
    return {};
}

QString WriteOutcomeText(const file::SaveWriteResult& result) {
    switch (result.outcome) {
        case file::WriteOutcome::Written: return {};
        case file::WriteOutcome::ChangedOnDisk:
            return Tr("Nothing written: another program wrote the save since it was opened here.");
        case file::WriteOutcome::HeldOpen:
            return Tr("Nothing written: another program has the save open and may write over it.");
        case file::WriteOutcome::Locked:
            return Tr("Nothing written: another Quorvane is writing this save. Try again in a moment.");
        case file::WriteOutcome::BackupImpossible:
            return Tr("Nothing written: the backup of the save as it was cannot be made%1. Free some space or "
                      "check the permissions of your backup folder.")
                .arg(Why(result.error));
        case file::WriteOutcome::Failed:
            return Tr("Nothing written: the save cannot be written%1. It keeps its old bytes.").arg(Why(result.error));
        case file::WriteOutcome::LeftUnfinished:
            return Tr("The write did not finish%1: the save may be torn. Restore the newest backup (File, Backups…), "
                      "which holds the save from before this write.")
                .arg(Why(result.error));
    }
    return {};
}

QString FindingText(const save::Finding& finding) {
    return Tr("%1: %2; %3")
        .arg(QString::fromStdString(finding.where), QString::fromStdString(finding.what),
             QString::fromStdString(finding.gameDoes));
}

}  // namespace pc
