/*
 * Declares the options every command shares on the parser of the whole command line and turns what
 * the parse bound into SaveOptions. Declare binds --game, --force and --fix-checksum straight into
 * options_, and --language, --no-backup and --no-carry into raw members. Given converts those raw
 * members into their SaveOptions form, so its answer means something only after the parse has run.
 */
#include "cli/SharedOptions.h"

#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/LanguageWords.h"

namespace cli {

void SharedOptions::Declare(CLI::App& app) {
    Optional(app, "--game", options_.game, "The game that wrote the save, where its bytes cannot tell it",
             {"red", "blue", "yellow"});
    std::vector<std::string> codes;
    // The accepted --language codes are taken from kLanguages, so the parser accepts exactly the
    // codes that table lists.
    for (const game::LanguageRow& row : game::kLanguages) codes.emplace_back(row.code);
    Optional(app, "--language", language_,
             "The language of the games that wrote the save (" + EveryCode() +
                 "): its names are read and written in their letters, and species, moves, items and types named as "
                 "they name them; without it, an edit document's language, else the one the save's names suggest",
             codes);
    Flag(app, "--no-backup", noBackup_, "Write without first keeping a backup of what the save held");
    Flag(app, "--force", options_.force, "Write even while another program (an emulator) has the save open");
    Flag(app, "--fix-checksum", options_.fixChecksum,
         "Write a save whose checksum the game refuses, giving it one the game accepts");
    Flag(app, "--no-carry", noCarry_,
         "A new trainer.name or trainer.id is not given to the members whose OT name and ID were the trainer's (the "
         "game then takes them as traded)");
}

SaveOptions SharedOptions::Given() const {
    // A copy, so Given leaves the bound members as they are and can be called more than once.
    SaveOptions options = options_;
    // The parser's choice list admits only codes from kLanguages, so LanguageOfCode gets a listed
    // code.
    if (language_) options.language = game::LanguageOfCode(*language_);
    // The flags are typed as negatives and stored as positives: --no-backup sets keepBackup false.
    options.keepBackup = !noBackup_;
    options.carryOwnMembers = !noCarry_;
    return options;
}

}  // namespace cli
