#include "cli/SharedOptions.h"

#include <CLI/CLI.hpp>

#include <vector>

#include "cli/LanguageWords.h"

namespace cli {

void SharedOptions::Declare(CLI::App& app) {
    app.add_option("--game", options_.game, "The game that wrote the save, where its bytes cannot tell it")
        ->check(CLI::IsMember({"red", "blue", "yellow"}));
    std::vector<std::string> codes;
    for (const game::LanguageRow& row : game::kLanguages) codes.emplace_back(row.code);
    app.add_option("--language", language_,
                   "The language of the games that wrote the save (" + EveryCode() +
                       "): its names are read and written in their letters, and species, moves, items and types "
                       "named as they name them; without it, an edit document's language, else the one the save's "
                       "names suggest")
        ->check(CLI::IsMember(codes));
    app.add_flag("--no-backup", noBackup_, "Write without first keeping a backup of what the save held");
    app.add_flag("--force", options_.force, "Write even while another program (an emulator) has the save open");
    app.add_flag("--fix-checksum", options_.fixChecksum,
                 "Write a save whose checksum the game refuses, giving it one the game accepts");
    app.add_flag("--no-carry", noCarry_,
                 "A new trainer.name or trainer.id is not given to the members whose OT name and ID were the "
                 "trainer's (the game then takes them as traded)");
}

SaveOptions SharedOptions::Given() const {
    SaveOptions options = options_;
    if (language_) options.language = game::LanguageOfCode(*language_);
    options.keepBackup = !noBackup_;
    options.carryOwnMembers = !noCarry_;
    return options;
}

}  // namespace cli
