/*
 * Turns each answer from the save load, the member commit, the member file check and the file
 * write into the Czech sentence the message line shows. The answer that is no failure gets
 * nullptr, so a caller can test for a sentence before showing one. Each function is a switch over
 * one enum, and any value it does not name falls through to the closing nullptr. The write
 * outcomes reuse the kSave constants from Messages.h, so a write failure reads the same as the
 * sentence the editor shows for it directly.
 */
#include "editor/Messages.h"

namespace msg {

const char* SentenceOf(save::LoadVerdict verdict) {
    using save::LoadVerdict;
    switch (verdict) {
        // Loaded has no sentence; Button1Click shows SentenceOf only after checking that the
        // verdict is not Loaded.
        case LoadVerdict::Loaded: return nullptr;
        case LoadVerdict::Unreadable: return "Soubor SAV nelze precist !";
        case LoadVerdict::WrongLength: return "Spatna delka souboru !";
        case LoadVerdict::JapaneseSave: return "Japonsky SAV neni podporovan !";
        case LoadVerdict::NoMembers: return "Zadny Pokemon nenalezen !";
        case LoadVerdict::TooManyMembers: return "Nemuzes mit vic nez 6 Pokemonu !";
        case LoadVerdict::BadSpecies: return "Spatne cislo Pokemona ! Zeby spatny SAV ?";
    }
    // Reached only for a value no case names, and that value is treated as no failure.
    return nullptr;
}

const char* SentenceOf(save::CommitVerdict verdict) {
    using save::CommitVerdict;
    switch (verdict) {
        case CommitVerdict::Accepted: return nullptr;
        case CommitVerdict::LevelOutOfRange: return "Level musi byt v rozsahu 1-100 !";
        case CommitVerdict::MaxHpOutOfRange: return "Energie musi byt v rozsahu 1-999 !";
        case CommitVerdict::AttackOutOfRange: return "Attack musi byt v rozsahu 1-999 !";
        // Defense and Special quote the range 4-999, while the other stats quote 1-999.
        case CommitVerdict::DefenseOutOfRange: return "Defense musi byt v rozsahu 4-999 !";
        case CommitVerdict::SpeedOutOfRange: return "Speed musi byt v rozsahu 1-999 !";
        case CommitVerdict::SpecialOutOfRange: return "Special musi byt v rozsahu 4-999 !";
        case CommitVerdict::OtIdOutOfRange: return "OT ID musi byt v rozsahu 0-65535 !";
        case CommitVerdict::ExperienceOutOfRange: return "Exp.Points musi byt v rozsahu 1-16777215 !";
        case CommitVerdict::NicknameLength: return "Jmeno musi byt dlouhe 1-10 znaku !";
        case CommitVerdict::OtNameLength: return "Jmeno OT musi byt dlouhe 1-10 znaku !";
    }
    return nullptr;
}

const char* SentenceOf(save::MemberFileCheck check) {
    using save::MemberFileCheck;
    switch (check) {
        case MemberFileCheck::Ok: return nullptr;
        case MemberFileCheck::Unreadable: return "Soubor PKM nelze precist !";
        case MemberFileCheck::WrongLength: return "Spatna delka PKM souboru !";
        case MemberFileCheck::WrongMagic: return "Spatny PKM soubor !";
        case MemberFileCheck::BadCheckBytes: return "Poskozeny PKM soubor !";
        case MemberFileCheck::NoSuchSpecies: return "Pokemon neexistuje ve verzich R/B/Y !";
        case MemberFileCheck::NoSuchMove: return "Pokemon ma utok ktery neni v R/B/Y !";
    }
    return nullptr;
}

const char* SentenceOf(file::WriteOutcome outcome) {
    using file::WriteOutcome;
    switch (outcome) {
        case WriteOutcome::Written: return nullptr;
        // This is the same text the message line shows from kSaveChangedOnDisk directly.
        case WriteOutcome::ChangedOnDisk: return kSaveChangedOnDisk;
        // Another Quorvane kept its lock all the wait: a program that has the save open.
        case WriteOutcome::HeldOpen:
        case WriteOutcome::Locked: return kSaveHeldOpen;
        // A backup that could not be written keeps its own sentence, apart from the save write
        // failing.
        case WriteOutcome::BackupImpossible: return kSaveBackupUnwritable;
        case WriteOutcome::Failed: return kSaveUnwritable;
        // The save changed after all: never "nothing written".
        case WriteOutcome::LeftUnfinished: return kSaveWriteUnfinished;
    }
    return nullptr;
}

}  // namespace msg
