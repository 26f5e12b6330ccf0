/*
 * Gives each model enumeration the exact name the page's JavaScript matches on, taken from the
 * enumerator's own spelling. Each overload is a switch over every enumerator. A value outside them
 * falls through to the empty string, so the page gets "" and no crash. Renaming an enumerator
 * without its string here changes what the page receives.
 */
#include "EnumNames.h"

namespace web {

// Reasons why the model refuses an edit or a value; the string is the enumerator's name, so
// OutOfRange gives "OutOfRange".
std::string_view EnumName(save::Reason reason) {
    switch (reason) {
    case save::Reason::OutOfRange: return "OutOfRange";
    case save::Reason::NoSuchSpecies: return "NoSuchSpecies";
    case save::Reason::NoSuchItem: return "NoSuchItem";
    case save::Reason::NoSuchMove: return "NoSuchMove";
    case save::Reason::NoSuchType: return "NoSuchType";
    case save::Reason::NameLength: return "NameLength";
    case save::Reason::NameCharacter: return "NameCharacter";
    case save::Reason::LetterOfLanguageUnsaid: return "LetterOfLanguageUnsaid";
    case save::Reason::NotDecimalDigits: return "NotDecimalDigits";
    case save::Reason::DexNumber: return "DexNumber";
    case save::Reason::StatusCondition: return "StatusCondition";
    case save::Reason::PpOfEmptySlot: return "PpOfEmptySlot";
    case save::Reason::MovesPacked: return "MovesPacked";
    case save::Reason::MoveKnownAlready: return "MoveKnownAlready";
    case save::Reason::PartyKeepsOneMember: return "PartyKeepsOneMember";
    case save::Reason::PartyFull: return "PartyFull";
    case save::Reason::BoxFull: return "BoxFull";
    case save::Reason::BoxLacksRoom: return "BoxLacksRoom";
    case save::Reason::DaycareFull: return "DaycareFull";
    case save::Reason::DaycareRefusesHm: return "DaycareRefusesHm";
    case save::Reason::SlotEmpty: return "SlotEmpty";
    case save::Reason::SlotBeyondList: return "SlotBeyondList";
    case save::Reason::BoxNumber: return "BoxNumber";
    case save::Reason::CurrentBoxBroken: return "CurrentBoxBroken";
    case save::Reason::FileTooShort: return "FileTooShort";
    case save::Reason::YellowOnly: return "YellowOnly";
    case save::Reason::ListTooLong: return "ListTooLong";
    }
    // Reached only by a value no case names; an enumerator added to Reason without a case here
    // also lands on "".
    return "";
}

// Load verdicts as the page reads them after loading a save. "Loaded" is the one that means
// success.
std::string_view EnumName(save::LoadVerdict verdict) {
    switch (verdict) {
    case save::LoadVerdict::Loaded: return "Loaded";
    case save::LoadVerdict::Unreadable: return "Unreadable";
    case save::LoadVerdict::WrongLength: return "WrongLength";
    case save::LoadVerdict::JapaneseSave: return "JapaneseSave";
    case save::LoadVerdict::NoMembers: return "NoMembers";
    case save::LoadVerdict::TooManyMembers: return "TooManyMembers";
    case save::LoadVerdict::BadSpecies: return "BadSpecies";
    }
    return "";
}

// How the game sees a save's bytes: as a save, as never saved, or as no save at all.
std::string_view EnumName(save::GameSees sees) {
    switch (sees) {
    case save::GameSees::ASave: return "ASave";
    case save::GameSees::NoGameSaved: return "NoGameSaved";
    case save::GameSees::NoSave: return "NoSave";
    }
    return "";
}

// Finding kinds; Findings above sends this name as each finding's "kind". Whether a kind is mere
// information is decided elsewhere, by save::IsInformation.
std::string_view EnumName(save::FindingKind kind) {
    switch (kind) {
    case save::FindingKind::MainChecksum: return "MainChecksum";
    case save::FindingKind::BankChecksum: return "BankChecksum";
    case save::FindingKind::BoxChecksum: return "BoxChecksum";
    case save::FindingKind::NoEndInPlayerName: return "NoEndInPlayerName";
    case save::FindingKind::NoEndInName: return "NoEndInName";
    case save::FindingKind::MoneyNotDecimal: return "MoneyNotDecimal";
    case save::FindingKind::CoinsNotDecimal: return "CoinsNotDecimal";
    case save::FindingKind::PlayTimeBeyond59: return "PlayTimeBeyond59";
    case save::FindingKind::ListOverCapacity: return "ListOverCapacity";
    case save::FindingKind::NoEndAfterItems: return "NoEndAfterItems";
    case save::FindingKind::NoEndAfterSpecies: return "NoEndAfterSpecies";
    case save::FindingKind::NoSuchItem: return "NoSuchItem";
    case save::FindingKind::QuantityOutOfRange: return "QuantityOutOfRange";
    case save::FindingKind::NoSuchSpecies: return "NoSuchSpecies";
    case save::FindingKind::ExperienceBeyondLevel100: return "ExperienceBeyondLevel100";
    case save::FindingKind::LevelNotOfExperience: return "LevelNotOfExperience";
    case save::FindingKind::StatBelowLeast: return "StatBelowLeast";
    case save::FindingKind::StatsNotOfFormula: return "StatsNotOfFormula";
    case save::FindingKind::HpAboveMost: return "HpAboveMost";
    case save::FindingKind::MoveAfterEmptySlot: return "MoveAfterEmptySlot";
    case save::FindingKind::NoSuchMove: return "NoSuchMove";
    case save::FindingKind::PpAboveMost: return "PpAboveMost";
    case save::FindingKind::MoveKnownTwice: return "MoveKnownTwice";
    case save::FindingKind::SpeciesListDiffers: return "SpeciesListDiffers";
    case save::FindingKind::CurrentBoxBroken: return "CurrentBoxBroken";
    case save::FindingKind::UnformattedBoxHolds: return "UnformattedBoxHolds";
    case save::FindingKind::CurrentBoxSlotFilled: return "CurrentBoxSlotFilled";
    case save::FindingKind::NoStarterPikachu: return "NoStarterPikachu";
    case save::FindingKind::ObeysNot: return "ObeysNot";
    case save::FindingKind::TypesNotOfSpecies: return "TypesNotOfSpecies";
    case save::FindingKind::LettersNotTyped: return "LettersNotTyped";
    }
    return "";
}

// Backup verdicts, sent as JudgeBackup's "verdict". JudgeBackup also derives "taken" from
// GameTakes alone.
std::string_view EnumName(save::BackupVerdict verdict) {
    switch (verdict) {
    case save::BackupVerdict::GameTakes: return "GameTakes";
    case save::BackupVerdict::Torn: return "Torn";
    case save::BackupVerdict::ChecksumRefused: return "ChecksumRefused";
    case save::BackupVerdict::GameSeesNoSave: return "GameSeesNoSave";
    case save::BackupVerdict::NoGameSaved: return "NoGameSaved";
    case save::BackupVerdict::NoSave: return "NoSave";
    case save::BackupVerdict::Unreadable: return "Unreadable";
    }
    return "";
}

// The basis the model gives for a save's language, named one to one.
std::string_view EnumName(save::LanguageBasis basis) {
    switch (basis) {
    case save::LanguageBasis::Names: return "Names";
    case save::LanguageBasis::Guess: return "Guess";
    case save::LanguageBasis::Given: return "Given";
    case save::LanguageBasis::Layout: return "Layout";
    }
    return "";
}

// Results of checking a member file, where "Ok" is the only success.
std::string_view EnumName(save::MemberFileCheck check) {
    switch (check) {
    case save::MemberFileCheck::Ok: return "Ok";
    case save::MemberFileCheck::Unreadable: return "Unreadable";
    case save::MemberFileCheck::WrongLength: return "WrongLength";
    case save::MemberFileCheck::WrongMagic: return "WrongMagic";
    case save::MemberFileCheck::BadCheckBytes: return "BadCheckBytes";
    case save::MemberFileCheck::NoSuchSpecies: return "NoSuchSpecies";
    case save::MemberFileCheck::NoSuchMove: return "NoSuchMove";
    }
    // As in every overload, an unnamed value yields the empty string.
    return "";
}

}  // namespace web
