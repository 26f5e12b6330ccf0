#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ExitStatus.h"
#include "cli/SharedOptions.h"

namespace CLI {
class App;
class Option;
}

// Each command of quorvane-save, declared by its own file: its name, what
// its --help says, its arguments and options, and what it runs. The command
// line (cli/CommandLine.h) holds them in a table, in the order --help lists
// them.
namespace cli {

// What a command runs once its command line parsed, reading what was given
// to the arguments and options its declaration bound, and the options every
// command shares. Answers the exit status (Done, or check's and diff's
// own). A refusal is thrown (BadInput, save::Refusal) and leaves the save
// as it was.
using CommandRun = std::function<ExitStatus(const SaveOptions& options)>;

struct Command {
    const char* name;
    // Gives the command's parser its description, example, arguments and
    // options, and answers what it runs, bound to them. A command of
    // commands answers none: the one named after it runs.
    CommandRun (*declare)(CLI::App& parser);
    // A command of commands (member): one of these is named after it.
    std::span<const Command* const> commands = {};
};

extern const Command kShowCommand, kExportCommand, kApplyCommand, kSetCommand, kCheckCommand, kMoveCommand,
    kMemberCommand, kListCommand, kDiffCommand, kBackupsCommand, kRestoreCommand, kHealCommand, kFindCommand,
    kSortCommand;

// What --help says of a command: what it does, and under its options an
// example of it, after the forms it takes where it names them.
void Describe(CLI::App& parser, std::string description, std::string_view example, std::string_view forms = {});

// The save a command works on, its first argument.
void SaveArgument(CLI::App& parser, std::string& savePath);
// The saves a command reads alike (see EachSave.h), one or more.
void SavesArgument(CLI::App& parser, std::vector<std::string>& savePaths);

// The arguments and options a declaration gives its parser, each bound to
// what receives the words typed for it. A name in capitals is an argument,
// taken in its place on the line; one starting with - is an option
// ("-o,--output" gives both its names). Only these functions and the
// command line itself see CLI11, whose every includer compiles the whole
// library again.

// Must be given; where words are named, as one of them.
void Required(CLI::App& parser, const std::string& name, std::string& value, const std::string& help,
              const std::vector<std::string>& words = {});
// Must be given, once or more.
void Required(CLI::App& parser, const std::string& name, std::vector<std::string>& values, const std::string& help);
// May be given; where words are named, as one of them.
CLI::Option* Optional(CLI::App& parser, const std::string& name, std::optional<std::string>& value,
                      const std::string& help, const std::vector<std::string>& words = {});
// May be given, as a number from least to most.
void Optional(CLI::App& parser, const std::string& name, std::optional<int>& value, const std::string& help, int least,
              int most);
// An option without a value: true where given.
void Flag(CLI::App& parser, const std::string& name, bool& given, const std::string& help);
// What --help shows for an option's value (--before TIME).
void ShownAs(CLI::Option* option, const std::string& valueName);
// The two are not given together.
void Excludes(CLI::Option* option, CLI::Option* other);

}  // namespace cli
