#pragma once
#include "file/WriteOutcome.h"
#include "save/LoadCheck.h"
#include "save/MemberCommit.h"
#include "save/MemberFile.h"

// Every sentence the message line shows or announces, Czech without
// diacritics, as the editor has always spoken to its users; and the sentence
// of each answer the save and the member file give.
namespace msg {

// The sentence for each answer; nullptr where the answer is no failure.
const char* SentenceOf(save::LoadVerdict verdict);
const char* SentenceOf(save::CommitVerdict verdict);
const char* SentenceOf(save::MemberFileCheck check);
const char* SentenceOf(file::WriteOutcome outcome);

constexpr const char* kSavPathTooLong = "Moc dlouha cesta k souboru SAV !";
constexpr const char* kSaveBadSpecies = "Spatne cislo jednoho z tvych pokemonu !";
constexpr const char* kSaveUnwritable = "Soubor SAV nelze zapsat !";
constexpr const char* kSaveChangedOnDisk = "Soubor SAV se mezitim zmenil !";
constexpr const char* kSaveHeldOpen = "Soubor SAV ma otevreny jiny program !";
constexpr const char* kSaveBackupUnwritable = "Zalohu SAV nelze zapsat !";
constexpr const char* kSaveWriteUnfinished = "Posledni zapis SAV nebyl dokoncen !";
constexpr const char* kPkmUnwritable = "Soubor PKM nelze zapsat !";

// Heard by a screen reader alone when a write of the save succeeds: the
// message line shows nothing, as for every action that succeeds.
constexpr const char* kSaveWritten = "SAV zapsan.";

}  // namespace msg
