#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "file/Backups.h"
#include "game/Language.h"
#include "save/BackupJudgement.h"
#include "save/BackupsOfGame.h"
#include "save/SaveOwner.h"

// What a backup holds, in a few words a player recognises, and what the
// game would make of it, as the model judges it (save/BackupJudgement.h).
namespace cli {

struct BackupContents {
    // "ASH, play time 12:34:56; party: BULBASAUR 5, PIKACHU 12"; empty when
    // the bytes hold no save of these games, or no game was saved in them.
    std::string summary;
    // "the game takes it", with what it ignores or undoes as information
    // ("the game takes it (information: checksum.bank2)"); else why the game
    // would not have it, such as "torn: a write of the save did not finish"
    // or "the game refuses it: its checksum does not match its data".
    std::string verdict;
    save::BackupVerdict kind = save::BackupVerdict::Unreadable;
    // "a save of GARY (ID 4242), not of ASH (ID 4660) as red.sav holds";
    // empty for a backup of the game the save holds now.
    std::string otherGame;
    // Whether restore takes it without being told which (save::RestoredUnnamed),
    // and else why it passes over it: the verdict, or that it is of another game.
    bool restoredUnnamed = false;
    std::string whySkipped;
    // The language its names are read in.
    game::Language language = game::Language::English;
};

// What the save at savePath holds now, to tell whose game it is; empty when
// it cannot be read.
std::vector<uint8_t> SaveNowOf(const std::string& savePath);

// A backup of the save at savePath as the model judged it, in words: its
// names in the language given (--language) where its games lay their saves
// out as the backup is, else in the one they suggest.
BackupContents ContentsOf(save::BackupJudgement judgement, const std::string& savePath,
                          std::optional<game::Language> given = std::nullopt);
// The backup of the save at savePath, which holds saveNow (empty when it
// cannot be read), judged and in words.
BackupContents ContentsOf(const file::Backup& backup, std::span<const uint8_t> saveNow, const std::string& savePath,
                          std::optional<game::Language> given = std::nullopt);

// The backups that backups, restore and diff offer for the save at
// savePath (save::BackupsOfSave); refused when a folder of them cannot be
// read. Where they are those of its game kept for another name, that is
// said on standard error: whose game, and which names.
save::SaveBackups BackupsOffered(const std::string& savePath, std::optional<game::Language> given = std::nullopt);

// Whose games two saves are: "a save of GARY (ID 4242), not of ASH (ID 4660)
// as red.sav holds" (or held, once written over), their names in the
// letters of the games of language.
std::string OtherGameText(const save::OtherGame& other, const std::string& savePath, game::Language language,
                          const char* holds = "holds");

}  // namespace cli
