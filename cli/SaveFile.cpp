/*
 * Opens, checks and writes back the save named on the command line, turning each verdict of the
 * save model into a BadInput refusal or a warning on standard error. OpenSave takes the write turn
 * first when writing and loads the bytes. It fixes the language before anything reads names, then
 * checks the game, layout and checksum, reports an unfinished last write and applies --game.
 * WriteSave hands the options to the document's write and maps each model refusal, and through
 * RefuseUnwritten each disk outcome, to an exception. The SaveFile owns the turn object, so the
 * turn lives as long as the SaveFile does.
 */
#include "cli/SaveFile.h"

#include <chrono>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "cli/BadInput.h"
#include "cli/FileDescription.h"
#include "cli/LanguageWords.h"
#include "file/WriteNote.h"

namespace cli {

namespace {

// Without an error this answers an empty string, so callers can append it unconditionally; with
// one it gives the path and the strerror text for the error code in parentheses.
std::string Why(const std::optional<file::FileError>& error) {
    if (!error) return "";
    return " (" + error->path + ": " + std::strerror(error->error) + ")";
}

// A backup's name as `backups` lists it, also while the note of a write holds it.
std::string ListedName(const std::string& backupPath) {
    // With no slash rfind gives npos, and npos + 1 wraps to 0, so a bare name is kept whole;
    // "saves/red.sav.bak" gives "red.sav.bak".
    const std::string name = backupPath.substr(backupPath.rfind('/') + 1);
    const std::optional<file::WriteNote> note = file::NoteOfName(name);
    // A name that parses as a write note is shown as the backup name that note stands for; any
    // other name is shown unchanged.
    return note ? file::BackupNameOf(*note) : name;
}

std::string HoldersOf(const std::vector<file::FileHolder>& holders) {
    std::string names;
    for (const file::FileHolder& h : holders)
        names += (names.empty() ? "" : ", ") + h.program + " (process " + std::to_string(h.pid) + ")";
    return names;
}

// The Quorvane that holds a save's turn: "quorvane-save (process 1234)".
std::string WriterName(const std::optional<file::FileHolder>& holder) {
    // When the holder is not known, a generic name stands in the message.
    if (!holder) return "another Quorvane";
    return holder->program + " (process " + std::to_string(holder->pid) + ")";
}

// Writing would stamp a checksum that makes the game take bytes it refused.
BadInput ChecksumRefused(const std::string& path) {
    // Exit status UnsafeToWrite; used both when opening for a write and when the model's own write
    // refuses the checksum.
    return {"SAVE", path,
            "a save the game takes (its checksum does not match its data; writing would give it one the game accepts, "
            "with whatever damage the data holds: give --fix-checksum to write anyway; nothing written)",
            ExitStatus::UnsafeToWrite};
}

// Writing at one layout's places into a save of the other puts every value
// into another field.
BadInput LayoutUnknown(const std::string& path) {
    return {"SAVE", path,
            "a save whose layout its bytes tell (they read alike as a save of the Japanese games and of the others; "
            "say its language with --language " + EveryCode() + "; nothing written)",
            ExitStatus::UnsafeToWrite};
}

// The language of the document's save: given, the user's word (BadInput
// naming --language where its games lay their saves out otherwise); else
// the one its names suggest, asked now, before any edit: the names an edit
// puts in are read in the language the save had, and a guess after it
// could change it.
void TakeLanguage(save::SaveDocument& document, std::optional<game::Language> given, const std::string& path) {
    // ChooseLanguage answering false means the given language's games lay their saves out
    // differently from this file; the message lists the languages this layout allows.
    if (given && !document.ChooseLanguage(*given))
        throw BadInput{"--language", std::string(game::CodeOf(*given)), LanguagesOfLayout(document.Layout(), path)};
    // The answer is discarded: the call only makes the document settle its language now, before
    // any edit can change the names it is guessed from.
    document.GameLanguage();
}

}  // namespace

std::unique_ptr<file::WriteTurn> TakeTurn(const std::string& path) {
    // duration_cast truncates, so a wait of 2500 ms would be shown as "2".
    const std::string seconds = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(file::kTurnWait).count());
    // The callback tells the user who holds the turn while the wait goes on.
    file::TurnTaken taken = file::TakeWriteTurn(path, file::kTurnWait, [&](const std::optional<file::FileHolder>& holder) {
        std::cerr << "quorvane-save: waiting for " << WriterName(holder) << " to finish writing " << path << " (up to "
                  << seconds << " s)\n";
    });
    // Busy means the wait ran out; heldBy names the holder when it is known.
    if (taken.lock == file::LockResult::Busy)
        throw BadInput{"SAVE", path,
                       "a save no other Quorvane is writing (" + WriterName(taken.heldBy) + " kept it past " + seconds +
                           " s; nothing written)",
                       ExitStatus::UnsafeToWrite};
    // OpenSave stores the moved turn in SaveFile.turn.
    return std::move(taken.turn);
}

SaveFile OpenSave(const std::string& path, const SaveOptions& options, Access access) {
    // The options are kept in the SaveFile so WriteSave and SaveJson later read the same ones.
    SaveFile save{save::SaveDocument{}, options};
    // Reading opens no turn, so turn stays null; writing takes it before Load.
    if (access == Access::Write) save.turn = TakeTurn(path);
    // Only Unreadable and WrongLength stop here; every other verdict goes on to the checks on
    // Loaded().
    switch (save.document.Load(path).verdict) {
        case save::LoadVerdict::Unreadable:
            // When UnopenableFile gives no reason, a general wording is used instead.
            throw BadInput{"SAVE", path, UnopenableFile(path).value_or("a file this program can read whole"),
                           ExitStatus::Unreadable};
        case save::LoadVerdict::WrongLength:
            // The games write 32 KiB; emulators keep the same bytes in shorter or longer files.
            throw BadInput{"SAVE", path,
                          "a battery save, 32 KiB as the games write it (" + SizeText(save::kMinSaveSize) + " to " +
                              SizeText(save::kMaxSaveSize) + " taken); " + WhatTheFileIs(path),
                          ExitStatus::Unreadable};
        default: break;
    }
    // The language first: where the bytes leave the layout open, it says
    // which one the save is read in.
    TakeLanguage(save.document, options.language, path);
    const save::LoadCheck& check = save.document.Loaded();
    // All three GameSees values are handled; only ASave continues.
    switch (check.game) {
        case save::GameSees::NoGameSaved:
            throw BadInput{"SAVE", path, "a save of a game (this file is blank: no game was saved into it yet)",
                           ExitStatus::Unreadable};
        case save::GameSees::NoSave:
            throw BadInput{"SAVE", path,
                           "a save of Pokemon Red, Blue or Yellow (the game sees no save in this file: its player name "
                           "has no end)",
                           ExitStatus::Unreadable};
        case save::GameSees::ASave: break;
    }
    // Either means the bytes fit both layouts: a write is refused because every value would land
    // in another field, while a read goes on as the non-Japanese layout with a warning.
    if (check.layoutBasis == save::LayoutBasis::Either) {
        if (access == Access::Write) throw LayoutUnknown(path);
        std::cerr << "quorvane-save: warning: " << path
                  << " reads alike as a save of the Japanese games and of the others; it is read as the others' "
                     "(--language ja reads it as a Japanese one)\n";
    }
    // The refusal comes before the warning, so a write without --fix-checksum throws and never
    // warns; a read, or a write with --fix-checksum, warns and goes on.
    if (!check.checksumAccepted && access == Access::Write && !options.fixChecksum) throw ChecksumRefused(path);
    if (!check.checksumAccepted)
        std::cerr << "quorvane-save: warning: the game refuses " << path
                  << " (its checksum does not match its data: \"The file data is destroyed!\")\n";
    // An empty backup means no bytes from before were kept, so only the torn warning is printed.
    if (const auto& unfinished = save.document.LastWriteUnfinished()) {
        std::cerr << "quorvane-save: warning: the last write of " << path << " did not finish; the save may be torn";
        if (!unfinished->backup.empty())
            std::cerr << "; the bytes from before it are kept as the backup " << unfinished->backupName
                      << "; quorvane-save restore " << path << " puts them back";
        std::cerr << '\n';
    }
    if (options.game) {
        // Any --game value other than "yellow" (the parser allows red, blue, yellow) maps to
        // RedBlue.
        const save::Edition given = *options.game == "yellow" ? save::Edition::Yellow : save::Edition::RedBlue;
        const save::Edition read = save.document.GameEdition();
        // Taken as said, for the user may know better than the bytes; but said.
        if (read != save::Edition::Unknown && read != given)
            std::cerr << "quorvane-save: warning: --game " << *options.game << " contradicts " << path
                      << ", whose bytes are a save of Pokemon "
                      << (read == save::Edition::Yellow ? "Yellow" : "Red or Blue") << "; it is read as " << *options.game
                      << " says\n";
        // Set even when it agrees with the bytes or they cannot tell.
        save.document.SetEdition(given);
    }
    return save;
}

// Only Written returns; every other outcome throws.
void RefuseUnwritten(const std::string& path, const file::SaveWriteResult& result) {
    switch (result.outcome) {
        case file::WriteOutcome::Written: return;
        // Another program wrote the file after this one read it.
        case file::WriteOutcome::ChangedOnDisk:
            throw BadInput{"SAVE", path,
                          "a save unchanged on disk since this program read it (another program wrote it meanwhile; "
                          "nothing written)",
                          ExitStatus::UnsafeToWrite};
        // result.holders names the programs that have the file open.
        case file::WriteOutcome::HeldOpen:
            throw BadInput{"SAVE", path,
                          "a save no other program has open (" + HoldersOf(result.holders) +
                              " has it open and may write over it; close it, or give --force; nothing written)",
                          ExitStatus::UnsafeToWrite};
        case file::WriteOutcome::Locked:
            throw BadInput{"SAVE", path, "a save no other Quorvane is writing (waited for it; nothing written)",
                          ExitStatus::UnsafeToWrite};
        // Why adds the path and system error that stopped the backup.
        case file::WriteOutcome::BackupImpossible:
            throw BadInput{"SAVE", path,
                          "a save whose backup can be made" + Why(result.error) +
                              " (nothing written; --no-backup writes without one)",
                          ExitStatus::UnsafeToWrite};
        // Exit status Failed rather than UnsafeToWrite, since the file keeps its old bytes.
        case file::WriteOutcome::Failed:
            throw BadInput{"SAVE", path, "a file this program may write" + Why(result.error) + " (it keeps its old bytes)",
                          ExitStatus::Failed};
        case file::WriteOutcome::LeftUnfinished:
            // No refusal: the save did change, and may be torn.
            throw std::runtime_error("the write of " + path + " did not finish" + Why(result.error) +
                                     ": the save may be torn" +
                                     (result.backup.empty() ? std::string()
                                                            : "; its bytes from before are kept as the backup " +
                                                                  ListedName(result.backup) + "; quorvane-save restore " +
                                                                  path + " puts them back"));
    }
}

std::string WriteSave(SaveFile& save) {
    // Each write option comes straight from a command-line flag: --no-backup, --force,
    // --fix-checksum.
    const save::WriteResult written = save.document.Write(
        {.keepBackup = save.options.keepBackup, .force = save.options.force, .stampRefusedChecksum = save.options.fixChecksum});
    // The model's refusals are checked first; only without one is the disk outcome examined.
    if (written.refusal == save::WriteRefusal::ChecksumRefused) throw ChecksumRefused(save.document.Path());
    if (written.refusal == save::WriteRefusal::LayoutUnknown) throw LayoutUnknown(save.document.Path());
    RefuseUnwritten(save.document.Path(), written.disk);
    // Empty when no backup was kept, such as with --no-backup.
    return written.disk.backup;
}

// "red.sav.bak" gives " (before: red.sav.bak)"; an empty backup gives "".
std::string KeptText(const std::string& backup) { return backup.empty() ? "" : " (before: " + backup + ")"; }

// Passes the --game string so the export names the game as the user said.
Json SaveJson(const SaveFile& save, const save::Regions& only) {
    return savejson::SaveJson(save.document, save.options.game, only);
}

}  // namespace cli
