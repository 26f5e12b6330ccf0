#pragma once
#include <QString>

#include "file/SaveWrite.h"
#include "save/BackupJudgement.h"
#include "save/LoadCheck.h"
#include "save/MemberFile.h"
#include "save/Refusal.h"
#include "save/SaveDocument.h"
#include "save/SaveFindings.h"

// What the model answers, said in the window's words: each kind of answer
// worded in one place.
namespace pc {

// A load's verdict: what happened and what the user can do.
struct Notice {
    QString what;
    QString todo;
    bool IsEmpty() const { return what.isEmpty(); }
};
Notice LoadNotice(save::LoadVerdict verdict);
// What the game makes of a file the load took: its checksum refused; empty
// for a save the game takes.
Notice GameSeesNotice(const save::LoadCheck& check);
// Why a file of fileSize bytes was not opened: the load did not take it, or
// the game sees no save in it, as the terminal program refuses it.
Notice RefusedLoadNotice(const save::LoadCheck& check, qint64 fileSize);
// A save of another length than the games write: how long it is, and the
// boxes it is too short to hold; empty for one of the games' length.
Notice LengthNotice(const save::SaveDocument& document);
// A save opened that a write could not go into, for error.
Notice NotWritableNotice(const file::FileError& error);
// A save whose last write did not finish, with the backup of the bytes from before it.
Notice UnfinishedWriteNotice(const QString& backup);
// The language a save's names are read in, where it is a guess the user
// may want to correct: empty for one the user gave, the names or the layout
// tell, and for the guess of English, the program's own language, which a
// save of names alike in every language is taken for.
Notice LanguageNotice(const save::SaveLanguage& language);

// A language of the games: "German".
QString LanguageText(game::Language language);
// A language as the Game menu offers it, "&German", and, for the one the
// save is read in, how that is known: "&German (guessed)".
QString LanguageMenuText(game::Language language);
QString LanguageMenuText(game::Language language, save::LanguageBasis basis);

// An edit the model refused: the field, the value and what it allows.
QString RefusalText(const save::Refusal& refusal);
// A number typed into field beyond what it takes.
QString BeyondRangeText(const QString& field, int least, int most, const QString& typed);

// A member file the import refused.
QString MemberFileText(save::MemberFileCheck check);

// What a write that wrote nothing, or not all, says; empty for Written.
QString WriteOutcomeText(const file::SaveWriteResult& result);
QString WriteRefusalText(save::WriteRefusal refusal);

// Where a finding is, as the window names the place: "Party, slot 2:
// GYARADOS Leviathan", "Trainer, money", "Bag, entry 3".
QString WhereText(const std::string& where, const save::SaveDocument& document);
// One finding: where (as WhereText words it), what is wrong and what the
// game does with it, types named as the games of language name them.
QString FindingText(const save::Finding& finding, const QString& where, game::Language language);

// What the game makes of a backup, in a few words, as quorvane-save backups
// says it ("the game takes it", "the game takes it (information: Checksum of
// box 1)", "torn: a write of the save did not finish"), and whose game it is
// where that is not the save's.
QString BackupVerdictText(const save::BackupJudgement& judgement);
// "a save of GARY (ID 4242), not of ASH (ID 4660) as the save holds", the
// names in the letters of language's games.
QString OtherGameText(const save::OtherGame& other, game::Language language);

}  // namespace pc
