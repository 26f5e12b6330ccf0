#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "cli/Commands.h"
#include "cli/UsageError.h"
#include "save/NameLookup.h"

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

// A command word missing or misspelt, named with the commands there are or
// the nearest one, for the parser's own words would only say that a
// command is required: the first word that is no option or an option's
// value, and for a command of commands (member) the word after it.
std::optional<std::string> CommandWordProblem(CLI::App& app, int argc, char** argv) {
    CLI::App* parent = &app;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--game") ++i;
        if (word.rfind("-", 0) == 0) continue;
        const std::vector<CLI::App*> commands = parent->get_subcommands([](CLI::App*) { return true; });
        std::vector<std::string> names;
        for (const CLI::App* c : commands) names.push_back(c->get_name());
        if (std::find(names.begin(), names.end(), word) == names.end())
            return "no command " + word + " (nearest: " + save::NearestName(word, names) + ")";
        parent = parent->get_subcommand(word);
        if (parent->get_subcommands([](CLI::App*) { return true; }).empty()) return std::nullopt;
    }
    std::string names;
    for (const CLI::App* c : parent->get_subcommands([](CLI::App*) { return true; }))
        names += (names.empty() ? "" : ", ") + c->get_name();
    return "a command is needed: " + names;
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
    app.add_flag("--fix-checksum", options.fixChecksum,
                 "Write a save whose checksum the game refuses, giving it one the game accepts");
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
                                  "Puts a JSON document into the save: any of the export's keys, with the forms set takes "
                                  "(see quorvane-save set --help); a member given over one changes the keys it gives, an "
                                  "empty slot takes a new member from its species and level, null empties a slot",
                                  "quorvane-save apply red.sav changes.json --dry-run", savePath);
    apply->add_option("FILE", filePath, "The JSON document")->required();
    apply->add_flag("--dry-run", dryRun, "List each change as key: old -> new, and write nothing");

    CLI::App* set = SaveCommand(app, "set",
                                "Changes the save by keys of the export: KEY=VALUE; species, moves and items by name "
                                "in any case, with or without spaces, hyphens and periods (quorvane-save list shows them)",
                                "quorvane-save set red.sav trainer.money=999999 trainer.badges=BOULDER,CASCADE bag.POTION=10 "
                                "party.2.level=50 boxes.3.7.nickname=SPARKY party.1.dvs.attack=15 party.1.moves.2=SURF", savePath);
    set->footer("Forms:\n"
                "  KEY=VALUE              a key of the export: trainer.money=999999, bag.POTION=10 (0 removes it)\n"
                "  party.*.KEY            every member of the party, boxes.3.*.KEY of box 3: 'party.*.level=50'\n"
                "  dvs=15, stat_exp=65535 all four DVs, all five stat experiences: party.1.dvs=15\n"
                "  all, none, ranges      pokedex.owned=all, pokedex.seen=1-10,25, trainer.badges=1-3,EARTH\n"
                "  {...}, [...]           an object or list in JSON: 'party.1.dvs={\"attack\":15,\"speed\":15}'\n"
                "  SLOT=null              empties a slot; the members after it move up: party.2=null\n"
                "  a new member           an empty slot (the one after the last) needs only species and level:\n"
                "                         party.3.species=PIKACHU party.3.level=12, or\n"
                "                         'party.3={\"species\":\"PIKACHU\",\"level\":12}'; the rest as the game makes one\n"
                "Quote what holds *, { or \" in single quotes, so that the shell passes it as typed.\n"
                "Example:\n"
                "  quorvane-save set red.sav trainer.money=999999 trainer.badges=BOULDER,CASCADE bag.POTION=10 "
                "party.2.level=50 boxes.3.7.nickname=SPARKY party.1.dvs.attack=15 party.1.moves.2=SURF\n"
                "  quorvane-save set red.sav 'party.*.dvs=15' 'party.*.stat_exp=65535' pokedex.owned=all");
    set->add_option("KEY=VALUE", assignments, "What to change")->required();
    set->add_flag("--dry-run", dryRun, "List each change as key: old -> new, and write nothing");

    CLI::App* check = SaveCommand(app, "check",
                                  "Lists what the game would reject or undo, one finding a line; exit status 0 when the game "
                                  "takes the save as it is, 1 otherwise",
                                  "quorvane-save check red.sav --json", savePath);
    check->add_flag("--json", json, "The findings as a JSON list");

    CLI::App* move = SaveCommand(app, "move",
                                 "Moves a member between the party, the boxes and the Day Care as the game does, after the "
                                 "last member there or into a slot; or every member of a box into another",
                                 "quorvane-save move red.sav party.2 daycare    (and: move red.sav daycare party, "
                                 "move red.sav boxes.1.3 party.1, move red.sav boxes.2 boxes.5)", savePath);
    move->add_option("FROM", from, "party.N, boxes.B.S or daycare; boxes.B for a whole box")->required();
    move->add_option("TO", to, "party, boxes.B or daycare (after the last member there), or the slot it ends up in")->required();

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
                                         "quorvane-save member import red.sav party.3 bulbasaur.pkm", savePath);
    memberImport->add_option("SLOT", slot, "party.N, boxes.B.S or daycare")->required();
    memberImport->add_option("FILE", filePath, "The .pkm file to read")->required();

    std::string what;
    CLI::App* list = Command(app, "list",
                             "The species, moves or items by the names set and apply take, in the games' spelling, "
                             "with their numbers; --game yellow gives Yellow's catch rates",
                             "quorvane-save list items    (or: quorvane-save list species --game yellow)");
    list->add_option("WHAT", what, "species, moves or items")->required()->check(CLI::IsMember({"species", "moves", "items"}));

    std::optional<std::string> other;
    CLI::App* diff = SaveCommand(app, "diff",
                                 "What changed from SAVE to OTHER, key by key: OTHER another save, or a backup of SAVE "
                                 "by its name or number (the newest without OTHER), then from the backup to SAVE; exit "
                                 "status 1 when they differ",
                                 "quorvane-save diff before.sav red.sav    (or: quorvane-save diff red.sav 1)", savePath);
    diff->add_option("OTHER", other, "Another save, or a backup of SAVE");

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
        throw UsageError{CommandWordProblem(app, argc, argv).value_or(e.what())};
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
    if (*list) return RunList(what, options);
    if (*diff) return RunDiff(savePath, other, options);
    return RunMemberImport(savePath, slot, filePath, options);
}

}  // namespace cli
