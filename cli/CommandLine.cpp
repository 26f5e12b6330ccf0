#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "cli/Commands.h"
#include "cli/SharedOptions.h"
#include "cli/UsageError.h"
#include "save/NameLookup.h"
#include "save/SaveLayout.h"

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

// The words of the command line that are no option nor an option's value:
// the command, and for a command of commands (member) the command after it.
std::vector<std::string> Words(int argc, char** argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--game" || word == "--language") ++i;
        if (word.rfind("-", 0) != 0) words.push_back(word);
    }
    return words;
}

// A command word missing or misspelt, named with the commands there are or
// the nearest one, for the parser's own words would only say that a
// command is required: the first word that is no option or an option's
// value, and for a command of commands (member) the word after it.
std::optional<std::string> CommandWordProblem(CLI::App& app, int argc, char** argv) {
    CLI::App* parent = &app;
    for (const std::string& word : Words(argc, argv)) {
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

// What the command line gives, each bound to its option; the commands the
// parser was built without stay null.
struct Given {
    SharedOptions shared;
    std::string savePath, filePath, slot, from, to, what;
    std::optional<std::string> output, other, which, beforeTime;
    std::optional<int> box;
    std::vector<std::string> assignments;
    bool dryRun = false, json = false, withHm = false;
    CLI::App *show = nullptr, *exportCommand = nullptr, *apply = nullptr, *set = nullptr, *check = nullptr,
             *move = nullptr, *memberExport = nullptr, *memberImport = nullptr, *list = nullptr, *diff = nullptr,
             *backups = nullptr, *restore = nullptr;
};

// The commands a parser is built with: every one, or only those the
// command line names (words: the command, and member's command after it).
struct Wanted {
    bool every;
    std::vector<std::string> words;

    bool Has(size_t level, const char* name) const { return every || (level < words.size() && words[level] == name); }
};

CLI::App* Parsed(CLI::App* command) { return command && *command ? command : nullptr; }

// The parser of the whole command line, its options bound to given.
void Build(CLI::App& app, Given& given, const Wanted& wanted) {
    app.set_version_flag("--version", "quorvane-save " QUORVANE_VERSION);
    app.require_subcommand(1);
    app.fallthrough();
    given.shared.Declare(app);
    app.footer("Examples:\n  quorvane-save show red.sav\n  quorvane-save set red.sav trainer.money=999999 party.2.level=50\n"
               "Each command has its own --help, e.g. quorvane-save set --help.");

    std::string& savePath = given.savePath;
    std::string& filePath = given.filePath;
    if (wanted.Has(0, "show")) {
        given.show = SaveCommand(app, "show",
                                 "The save as a person reads it: the game and its language, trainer, party, boxes, bag, "
                                 "PC items, Day Care, Hall of Fame, Pokedex",
                                 "quorvane-save show red.sav --box 3", savePath);
        given.show->add_option("--box", given.box, "One box as a table")->check(CLI::Range(1, int(save::kMostBoxes)));
    }
    if (wanted.Has(0, "export")) {
        given.exportCommand = SaveCommand(app, "export", "The whole save as one JSON document, keys in a fixed order",
                                          "quorvane-save export red.sav -o red.json", savePath);
        given.exportCommand->add_option("-o,--output", given.output, "Write the document to FILE rather than to standard output");
    }
    if (wanted.Has(0, "apply")) {
        given.apply = SaveCommand(app, "apply",
                                  "Puts a JSON document into the save: any of the export's keys, with the forms set takes "
                                  "(see quorvane-save set --help); a member given over one changes the keys it gives, an "
                                  "empty slot takes a new member from its species and level, null empties a slot; where "
                                  "its values disagree with what the game derives from others it gives (an export edited in "
                                  "one place), the game's rule decides, and each value not taken is said; its "
                                  "\"language\" (an export's is its save's) names the games whose names it gives",
                                  "quorvane-save apply red.sav changes.json --dry-run", savePath);
        given.apply->add_option("FILE", filePath, "The JSON document")->required();
        given.apply->add_flag("--dry-run", given.dryRun, "List each change as key: old -> new, and write nothing");
    }
    if (wanted.Has(0, "set")) {
        given.set = SaveCommand(app, "set",
                                "Changes the save by keys of the export: KEY=VALUE; species, moves and items by name "
                                "in any case, with or without spaces, hyphens and periods (quorvane-save list shows them)",
                                "quorvane-save set red.sav trainer.money=999999 trainer.badges=BOULDER,CASCADE bag.POTION=10 "
                                "party.2.level=50 boxes.3.7.nickname=SPARKY party.1.dvs.attack=15 party.1.moves.2=SURF", savePath);
        given.set->footer("Forms:\n"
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
        given.set->add_option("KEY=VALUE", given.assignments, "What to change")->required();
        given.set->add_flag("--dry-run", given.dryRun, "List each change as key: old -> new, and write nothing");
    }
    if (wanted.Has(0, "check")) {
        given.check = SaveCommand(app, "check",
                                  "Lists what the game would reject or undo, one finding a line; exit status 0 when the game "
                                  "takes the save as it is, 1 otherwise",
                                  "quorvane-save check red.sav --json", savePath);
        given.check->add_flag("--json", given.json, "The findings as a JSON list");
    }
    if (wanted.Has(0, "move")) {
        given.move = SaveCommand(app, "move",
                                 "Moves a member between the party, the boxes and the Day Care as the game does, after the "
                                 "last member there or into a slot; or every member of a box into another",
                                 "quorvane-save move red.sav party.2 daycare    (and: move red.sav daycare party, "
                                 "move red.sav boxes.1.3 party.1, move red.sav boxes.2 boxes.5)", savePath);
        given.move->add_option("FROM", given.from, "party.N, boxes.B.S or daycare; boxes.B for a whole box")->required();
        given.move->add_option("TO", given.to, "party, boxes.B or daycare (after the last member there), or the slot it ends up in")->required();
        given.move->add_flag("--with-hm", given.withHm,
                             "Put into the Day Care a member that knows an HM move (CUT, FLY, SURF, STRENGTH or FLASH), "
                             "which the game's Day Care refuses");
    }
    if (wanted.Has(0, "member")) {
        CLI::App* member = Command(app, "member", "One member to or from a 75-byte .pkm file",
                                   "quorvane-save member export red.sav party.1 pikachu.pkm");
        member->require_subcommand(1);
        if (wanted.Has(1, "export")) {
            given.memberExport = SaveCommand(*member, "export", "Writes the member in SLOT to FILE",
                                             "quorvane-save member export red.sav boxes.2.5 bulbasaur.pkm", savePath);
            given.memberExport->add_option("SLOT", given.slot, "party.N, boxes.B.S or daycare")->required();
            given.memberExport->add_option("FILE", filePath, "The .pkm file to write")->required();
        }
        if (wanted.Has(1, "import")) {
            given.memberImport = SaveCommand(*member, "import",
                                             "Puts the member of FILE into SLOT (one past the last adds it); a box takes it as "
                                             "the game's PC would",
                                             "quorvane-save member import red.sav party.3 bulbasaur.pkm", savePath);
            given.memberImport->add_option("SLOT", given.slot, "party.N, boxes.B.S or daycare")->required();
            given.memberImport->add_option("FILE", filePath, "The .pkm file to read")->required();
        }
    }
    if (wanted.Has(0, "list")) {
        given.list = Command(app, "list",
                             "The species, moves or items by the names set and apply take, in the games' spelling, "
                             "with their numbers; --language names them as the games of that language do (set and "
                             "apply take those names and the English ones alike), --game yellow gives Yellow's catch "
                             "rates",
                             "quorvane-save list items    (or: quorvane-save list species --language de --game yellow)");
        given.list->add_option("WHAT", given.what, "species, moves or items")->required()->check(CLI::IsMember({"species", "moves", "items"}));
    }
    if (wanted.Has(0, "diff")) {
        given.diff = SaveCommand(app, "diff",
                                 "What changed from SAVE to OTHER, key by key: OTHER another save, or a backup of SAVE "
                                 "by its name or number (the newest without OTHER), then from the backup to SAVE; exit "
                                 "status 1 when they differ",
                                 "quorvane-save diff before.sav red.sav    (or: quorvane-save diff red.sav 1)", savePath);
        given.diff->add_option("OTHER", given.other, "Another save, or a backup of SAVE");
    }
    if (wanted.Has(0, "backups")) {
        given.backups = SaveCommand(app, "backups",
                                    "Lists the backups kept of SAVE, newest first: their number and name, whether the game "
                                    "takes them (what it ignores or undoes as information), whether they are of another "
                                    "game than SAVE holds, and what they hold (trainer, play time, party)",
                                    "quorvane-save backups red.sav", savePath);
    }
    if (wanted.Has(0, "restore")) {
        given.restore = SaveCommand(app, "restore",
                                    "Writes a backup back into SAVE: the newest the game takes of the game SAVE holds "
                                    "(saying which it skipped and why), the newest before TIME, or WHICH; a backup of "
                                    "another game (another player name or ID) only by its name; what SAVE held is backed "
                                    "up first",
                                    "quorvane-save restore red.sav --before 2025-03-14T09:00", savePath);
        CLI::Option* whichOption =
            given.restore->add_option("WHICH", given.which,
                                      "The backup's number as backups lists it now (1 the newest), or its name; a "
                                      "backup of another game only by its name");
        given.restore
            ->add_option("--before", given.beforeTime,
                         "The newest backup the game takes of the game SAVE holds, made before TIME (UTC, as "
                         "backups are named: "
                         "2025-03-14T09:26, 2025-03-14 or a backup's name)")
            ->option_text("TIME")
            ->excludes(whichOption);
    }
}

int Run(const Given& given) {
    const SaveOptions options = given.shared.Given();
    if (Parsed(given.show)) return RunShow(given.savePath, given.box, options);
    if (Parsed(given.exportCommand)) return RunExport(given.savePath, given.output, options);
    if (Parsed(given.apply)) return RunApply(given.savePath, given.filePath, given.dryRun, options);
    if (Parsed(given.set)) return RunSet(given.savePath, given.assignments, given.dryRun, options);
    if (Parsed(given.check)) return RunCheck(given.savePath, given.json, options);
    if (Parsed(given.move)) return RunMove(given.savePath, given.from, given.to, given.withHm, options);
    if (Parsed(given.memberExport)) return RunMemberExport(given.savePath, given.slot, given.filePath, options);
    if (Parsed(given.backups)) return RunBackups(given.savePath, options);
    if (Parsed(given.restore)) return RunRestore(given.savePath, given.which, given.beforeTime, options);
    if (Parsed(given.list)) return RunList(given.what, options);
    if (Parsed(given.diff)) return RunDiff(given.savePath, given.other, options);
    return RunMemberImport(given.savePath, given.slot, given.filePath, options);
}

constexpr const char* kAbout = "Reads and edits the battery save (.sav) of Pokemon Red, Blue or Yellow, in any language the games "
                               "were sold in.\n"
                               "Slots count from 1 as the game shows them: party.2, boxes.3.7, daycare.";

}  // namespace

int RunCommandLine(int argc, char** argv) {
    // Building the parser of every command took longer than most commands
    // take to run, so it is first built with the command the line names
    // alone. Parsed, or asking for the version, it answers as the whole
    // parser would: a command's options are all its own, and once one
    // command is found no other can be. Anything else (help, a line that
    // does not parse, a word that names no command) is answered by the
    // whole parser, which lists every command as it always has.
    const std::vector<std::string> words = Words(argc, argv);
    Given named;
    CLI::App namedOnly{kAbout, "quorvane-save"};
    Build(namedOnly, named, {false, words});
    if (words.empty() || !namedOnly.get_subcommands([](CLI::App*) { return true; }).empty()) {
        bool parsed = false;
        try {
            namedOnly.parse(argc, argv);
            parsed = true;
        } catch (const CLI::CallForVersion& e) {
            return namedOnly.exit(e);
        } catch (const CLI::Error&) {
        }
        if (parsed) return Run(named);
    }

    Given given;
    CLI::App app{kAbout, "quorvane-save"};
    Build(app, given, {true, {}});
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
    return Run(given);
}

}  // namespace cli
