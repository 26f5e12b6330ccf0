#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "cli/UsageError.h"

namespace cli {

namespace {

CLI::App* Command(CLI::App& parent, const char* name, const char* description, const char* example) {
    CLI::App* command = parent.add_subcommand(name, description);
    command->footer(std::string("Example:\n  ") + example);
    return command;
}

// A command whose first argument is the save it works on.
CLI::App* SaveCommand(CLI::App& parent, const char* name, const char* description, const char* example,
                      std::string& savePath) {
    CLI::App* command = Command(parent, name, description, example);
    command->add_option("SAVE", savePath, "The save file")->required();
    return command;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    CLI::App app{"Reads and edits the battery save (.sav) of Pokemon Red, Blue or Yellow.\n"
                 "Slots count from 1 as the game shows them: party.2, boxes.3.7, daycare.",
                 "quorvane-save"};
    app.set_version_flag("--version", "quorvane-save " QUORVANE_VERSION);
    app.require_subcommand(1);
    app.fallthrough();
    SaveOptions options;
    app.add_option("--game", options.game, "The game that wrote the save, where its bytes cannot tell it")
        ->check(CLI::IsMember({"red", "blue", "yellow"}));
    bool noBackup = false;
    app.add_flag("--no-backup", noBackup, "Write without first keeping a backup of what the save held");
    app.add_flag("--force", options.force, "Write even while another program (an emulator) has the save open");
    app.footer("Examples:\n  quorvane-save show red.sav\n  quorvane-save set red.sav trainer.money=999999 party.2.level=50\n"
               "Each command has its own --help, e.g. quorvane-save set --help.");

    std::string savePath, filePath, slot, from, to;
    std::optional<std::string> output;
    std::optional<int> box;
    std::vector<std::string> assignments;
    bool dryRun = false, json = false;

    CLI::App* show = SaveCommand(app, "show", "The save as a person reads it: trainer, party, boxes, bag, PC items, Day Care, Hall of Fame, Pokedex",
                                 "quorvane-save show red.sav --box 3", savePath);
    show->add_option("--box", box, "One box as a table")->check(CLI::Range(1, 12));

    CLI::App* exportCommand = SaveCommand(app, "export", "The whole save as one JSON document, keys in a fixed order",
                                          "quorvane-save export red.sav -o red.json", savePath);
    exportCommand->add_option("-o,--output", output, "Write the document to FILE rather than to standard output");

    CLI::App* apply = SaveCommand(app, "apply",
                                  "Puts a JSON document into the save: any of the export's keys, a member in full replaces "
                                  "the one in its slot, null empties a slot",
                                  "quorvane-save apply red.sav changes.json --dry-run", savePath);
    apply->add_option("FILE", filePath, "The JSON document")->required();
    apply->add_flag("--dry-run", dryRun, "List each change as key: old -> new, and write nothing");

    CLI::App* set = SaveCommand(app, "set", "Changes the save by keys of the export: KEY=VALUE",
                                "quorvane-save set red.sav trainer.money=999999 trainer.badges=BOULDER,CASCADE bag.POTION=10 "
                                "party.2.level=50 boxes.3.7.nickname=SPARKY party.1.dvs.attack=15 party.1.moves.2=SURF", savePath);
    set->add_option("KEY=VALUE", assignments, "What to change")->required();
    set->add_flag("--dry-run", dryRun, "List each change as key: old -> new, and write nothing");

    CLI::App* check = SaveCommand(app, "check",
                                  "Lists what the game would reject or undo, one finding a line; exit status 0 when the game "
                                  "takes the save as it is, 1 otherwise",
                                  "quorvane-save check red.sav --json", savePath);
    check->add_flag("--json", json, "The findings as a JSON list");

    CLI::App* move = SaveCommand(app, "move",
                                 "Moves a member between the party and a box as the game's PC does, after the last member "
                                 "there",
                                 "quorvane-save move red.sav party.2 boxes.1    (and back: quorvane-save move red.sav boxes.1.3 party)", savePath);
    move->add_option("FROM", from, "party.N or boxes.B.S")->required();
    move->add_option("TO", to, "party or boxes.B")->required();

    CLI::App* member = Command(app, "member", "One member to or from a 75-byte .pkm file",
                               "quorvane-save member export red.sav party.1 pikachu.pkm");
    member->require_subcommand(1);
    CLI::App* memberExport = SaveCommand(*member, "export", "Writes the member in SLOT to FILE",
                                         "quorvane-save member export red.sav boxes.2.5 bulbasaur.pkm", savePath);
    memberExport->add_option("SLOT", slot, "party.N, boxes.B.S or daycare")->required();
    memberExport->add_option("FILE", filePath, "The .pkm file to write")->required();
    CLI::App* memberImport = SaveCommand(*member, "import",
                                         "Puts the member of FILE into SLOT (one past the last adds it); a box takes it as "
                                         "the game's PC would",
                                         "quorvane-save member import red.sav bulbasaur.pkm party.3", savePath);
    memberImport->add_option("FILE", filePath, "The .pkm file to read")->required();
    memberImport->add_option("SLOT", slot, "party.N, boxes.B.S or daycare")->required();

    CLI::App* backups = SaveCommand(app, "backups",
                                    "Lists the backups kept of SAVE, newest first: their number and name, whether the game "
                                    "takes them, and what they hold (trainer, play time, party)",
                                    "quorvane-save backups red.sav", savePath);
    std::optional<std::string> which, beforeTime;
    CLI::App* restore = SaveCommand(app, "restore",
                                    "Writes a backup back into SAVE: the newest the game takes (saying which it skipped and "
                                    "why), the newest before TIME, or WHICH; what SAVE held is backed up first",
                                    "quorvane-save restore red.sav --before 2025-03-14T09:00", savePath);
    CLI::Option* whichOption =
        restore->add_option("WHICH", which, "The backup's number as backups lists it now (1 the newest), or its name");
    restore->add_option("--before", beforeTime, "The newest backup the game takes made before TIME (UTC, as backups are "
                                                "named: 2025-03-14T09:26, 2025-03-14 or a backup's name)")
        ->option_text("TIME")
        ->excludes(whichOption);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        throw UsageError{e.what()};
    }

    options.keepBackup = !noBackup;
    if (*show) return RunShow(savePath, box, options);
    if (*exportCommand) return RunExport(savePath, output, options);
    if (*apply) return RunApply(savePath, filePath, dryRun, options);
    if (*set) return RunSet(savePath, assignments, dryRun, options);
    if (*check) return RunCheck(savePath, json, options);
    if (*move) return RunMove(savePath, from, to, options);
    if (*memberExport) return RunMemberExport(savePath, slot, filePath, options);
    if (*backups) return RunBackups(savePath);
    if (*restore) return RunRestore(savePath, which, beforeTime, options);
    return RunMemberImport(savePath, filePath, slot, options);
}

}  // namespace cli
