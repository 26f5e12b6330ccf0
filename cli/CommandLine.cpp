#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <span>
#include <string_view>

#include "cli/Commands.h"
#include "cli/Completion.h"
#include "cli/SharedOptions.h"
#include "cli/UsageError.h"
#include "save/DocumentKeys.h"
#include "save/NameLookup.h"

namespace cli {

namespace {

// Every command, in the order --help lists them.
constinit const Command* const kCommands[] = {&kShowCommand,  &kExportCommand, &kApplyCommand,   &kSetCommand,
                                              &kCheckCommand, &kMoveCommand,   &kMemberCommand,  &kListCommand,
                                              &kDiffCommand,  &kBackupsCommand, &kRestoreCommand,
                                              &kHealCommand,  &kFindCommand,   &kSortCommand};

constexpr const char* kAbout = "Reads and edits the battery save (.sav) of Pokemon Red, Blue or Yellow, in any language the games "
                               "were sold in.\n"
                               "Slots count from 1 as the game shows them: party.2, boxes.3.7, daycare.";

// A word this many letters from a command's name is taken for a slip of it
// (sett, exprt, lsit); one further from every name is likely no command at
// all (the save, given before its command).
constexpr size_t kSlip = 2;

// A command that runs, on the parser its declaration was given.
struct Declared {
    const CLI::App* parser;
    CommandRun run;
};

// The parser of the command line: the program's own options, those every
// command shares, and the commands declared on it, each with what it runs.
struct Parser {
    CLI::App app{kAbout, "quorvane-save"};
    SharedOptions shared;
    std::vector<Declared> runs;

    Parser() {
        app.set_version_flag("--version", "quorvane-save " QUORVANE_VERSION);
        app.require_subcommand(1);
        app.fallthrough();
        shared.Declare(app);
        app.footer("Examples:\n  quorvane-save show red.sav\n  quorvane-save set red.sav trainer.money=999999 party.2.level=50\n"
                   "Each command has its own --help, e.g. quorvane-save set --help.");
    }
};

// Whether word is the long name of an option of app's own that takes the
// word after it as its value (--game red).
bool TakesTheNextWord(const CLI::App& app, std::string_view word) {
    if (!word.starts_with("--")) return false;
    for (const CLI::Option* option : app.get_options()) {
        const std::vector<std::string>& names = option->get_lnames();
        if (option->get_expected_min() > 0 && std::find(names.begin(), names.end(), word.substr(2)) != names.end())
            return true;
    }
    return false;
}

// The words of the command line that are no option nor an option's value:
// the command, and for a command of commands (member) the command after it.
std::vector<std::string> Words(const CLI::App& app, int argc, char** argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (!word.starts_with("-")) words.emplace_back(word);
        else if (TakesTheNextWord(app, word)) ++i;
    }
    return words;
}

// The commands a parser is declared with: every one, or only those the
// command line names (words: the command, and member's command after it).
struct Wanted {
    bool every;
    std::vector<std::string> words;

    bool Has(size_t level, const Command& command) const {
        return every || (level < words.size() && words[level] == command.name);
    }
};

// Declares command on parent, with those of its own commands wanted; each
// that runs joins runs.
void Declare(CLI::App& parent, const Command& command, const Wanted& wanted, size_t level, std::vector<Declared>& runs) {
    CLI::App* parser = parent.add_subcommand(command.name);
    CommandRun run = command.declare(*parser);
    if (command.commands.empty()) {
        runs.push_back({parser, std::move(run)});
        return;
    }
    parser->require_subcommand(1);
    for (const Command* own : command.commands)
        if (wanted.Has(level + 1, *own)) Declare(*parser, *own, wanted, level + 1, runs);
}

// The commands wanted, on the parser of the whole line.
void DeclareCommands(Parser& parser, const Wanted& wanted) {
    for (const Command* command : kCommands)
        if (wanted.Has(0, *command)) Declare(parser.app, *command, wanted, 0, parser.runs);
}

std::string Listed(std::span<const Command* const> commands) {
    std::string names;
    for (const Command* c : commands) names += (names.empty() ? "" : ", ") + std::string(c->name);
    return names;
}

// A word where a command goes that names none of commands.
std::string NoCommand(const std::string& word, std::span<const Command* const> commands) {
    std::vector<std::string> names;
    for (const Command* c : commands) names.emplace_back(c->name);
    const std::string nearest = save::NearestName(word, names);
    if (!nearest.empty() && save::NameDistance(word, nearest) <= kSlip) return "no command " + word + " (nearest: " + nearest + ")";
    return "no command " + word + " (commands: " + Listed(commands) + ")";
}

// A command word missing or misspelt, named with the commands there are or
// the nearest one, for the parser's own words would only say that a
// command is required: the first word that is no option or an option's
// value, and for a command of commands (member) the word after it.
std::optional<std::string> CommandWordProblem(const std::vector<std::string>& words) {
    std::span<const Command* const> commands = kCommands;
    for (const std::string& word : words) {
        const auto named = std::find_if(commands.begin(), commands.end(), [&](const Command* c) { return word == c->name; });
        if (named == commands.end()) return NoCommand(word, commands);
        if ((*named)->commands.empty()) return std::nullopt;
        commands = (*named)->commands;
    }
    return "a command is needed: " + Listed(commands);
}

// The one command whose parser took part of the line runs. The parser
// takes no line without a command at each level it declared, so one does;
// were it ever otherwise, the line would be refused, never run as another
// command.
ExitStatus RunParsed(const Parser& parser) {
    for (const Declared& declared : parser.runs)
        if (declared.parser->parsed()) return declared.run(parser.shared.Given());
    throw UsageError{"a command is needed"};
}

// What a parser takes for word: its own commands, or (word begun with -)
// its options and the program's, which every command takes as well.
std::vector<std::string> WordsOf(const CLI::App& at, const CLI::App& program, const std::string& word) {
    std::vector<std::string> words;
    if (word.starts_with("-")) {
        for (const CLI::App* app : {&at, &program})
            for (const CLI::Option* option : app->get_options())
                for (const std::string& name : option->get_lnames())
                    if ((app == &at || name != "version") && std::find(words.begin(), words.end(), "--" + name) == words.end())
                        words.push_back("--" + name);
    } else {
        for (const CLI::App* command : at.get_subcommands([](const CLI::App*) { return true; }))
            words.push_back(command->get_name());
    }
    return words;
}

// What a command's argument is begun as, within the save its first
// argument names: set's keys and values, move's and member's places.
std::vector<std::string> ArgumentCompleted(const std::string& command, const std::vector<std::string>& args,
                                           const std::string& word, std::optional<game::Language> language) {
    if (command == "list" && args.empty()) return {"species", "moves", "items"};
    if (args.empty()) return {};
    if (command == "set") return KeysCompleted(args[0], word, language);
    if (command == "move" && args.size() <= 2) return PlacesCompleted(args[0], word, args.size() == 2);
    if ((command == "export" || command == "import") && args.size() == 1) return PlacesCompleted(args[0], word, false);
    if (command == "heal" && args.size() == 1) return PlacesCompleted(args[0], word, true);
    if (command == "sort" && args.size() == 1) {
        std::vector<std::string> boxes = PlacesCompleted(args[0], word, false);
        std::erase_if(boxes, [](const std::string& place) { return !place.starts_with(save::FieldKey(save::DocumentKey::Boxes) + "."); });
        return boxes;
    }
    return {};
}

// quorvane-save --complete WORD...: the words typed after the program's
// name, the last the one being completed (empty for a new word); answers
// what it may become, one a line, and nothing where it is a file's name,
// which the shell completes. Hidden: bash completion asks it, as git's
// completion asks git, so that it offers what this program takes.
int Complete(std::vector<std::string> typed) {
    if (typed.empty()) return 0;
    const std::string word = typed.back();
    typed.pop_back();
    Parser every;
    DeclareCommands(every, {true, {}});
    const CLI::App* at = &every.app;
    std::vector<std::string> args;
    std::optional<game::Language> language;
    for (size_t i = 0; i < typed.size(); ++i) {
        const std::string& w = typed[i];
        if (w.starts_with("-")) {
            if (!TakesTheNextWord(*at, w) && !TakesTheNextWord(every.app, w)) continue;
            if (i + 1 == typed.size()) {
                // The word is an option's value.
                const std::vector<std::string> values =
                    w == "--game"       ? std::vector<std::string>{"red", "blue", "yellow"}
                    : w == "--language" ? std::vector<std::string>{"en", "fr", "de", "es", "it", "ja"}
                    : w == "--by" && at->get_name() == "find" ? std::vector<std::string>{"species", "nickname", "ot"}
                    : w == "--by" && at->get_name() == "sort" ? std::vector<std::string>{"dex", "name", "level"}
                                        : std::vector<std::string>{};
                for (const std::string& v : values)
                    if (v.starts_with(word)) std::cout << v << '\n';
                return 0;
            }
            if (w == "--language") language = game::LanguageOfCode(typed[i + 1]);
            ++i;
            continue;
        }
        const std::vector<const CLI::App*> commands = at->get_subcommands([&](const CLI::App* c) { return c->get_name() == w; });
        if (!commands.empty()) at = commands.front();
        else if (at->get_subcommands([](const CLI::App*) { return true; }).empty()) args.push_back(w);
        else return 0;  // no command of the program
    }
    const bool choosing = word.starts_with("-") || !at->get_subcommands([](const CLI::App*) { return true; }).empty();
    const std::vector<std::string> words =
        choosing ? WordsOf(*at, every.app, word) : ArgumentCompleted(at->get_name(), args, word, language);
    for (const std::string& w : words)
        if (w.starts_with(word)) std::cout << w << '\n';
    return 0;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--complete") return Complete({argv + 2, argv + argc});
    // Declaring every command took longer than most commands take to run,
    // so the parser is first declared with the command the line names
    // alone. Parsed, or asking for the version, it answers as the whole
    // parser would: a command's options are all its own, and once one
    // command is found no other can be. Anything else (help, a line that
    // does not parse, a word that names no command) is answered by the
    // whole parser, which lists every command as it always has.
    Parser named;
    const Wanted wanted{false, Words(named.app, argc, argv)};
    DeclareCommands(named, wanted);
    if (wanted.words.empty() || !named.runs.empty()) {
        bool parsed = false;
        try {
            named.app.parse(argc, argv);
            parsed = true;
        } catch (const CLI::CallForVersion& e) {
            return named.app.exit(e);
        } catch (const CLI::Error&) {
        }
        if (parsed) return static_cast<int>(RunParsed(named));
    }

    Parser every;
    DeclareCommands(every, {true, {}});
    try {
        every.app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return every.app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return every.app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return every.app.exit(e);
    } catch (const CLI::ParseError& e) {
        throw UsageError{CommandWordProblem(Words(every.app, argc, argv)).value_or(e.what())};
    }
    return static_cast<int>(RunParsed(every));
}

}  // namespace cli
