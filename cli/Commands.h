#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "cli/SharedOptions.h"

namespace CLI {
class App;
}

// Each command of quorvane-save, declared by its own file: its name, what
// its --help says, its arguments and options, and what it runs. The command
// line (cli/CommandLine.h) holds them in a table, in the order --help lists
// them.
namespace cli {

// What a command runs once its command line parsed, reading what was given
// to the arguments and options its declaration bound, and the options every
// command shares. Answers the exit status: 0 done, 1 a check the save
// fails. A refusal is thrown (BadInput, save::Refusal) and leaves the save
// as it was.
using CommandRun = std::function<int(const SaveOptions& options)>;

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
    kMemberCommand, kListCommand, kDiffCommand, kBackupsCommand, kRestoreCommand;

// What --help says of a command: what it does, and under its options an
// example of it.
void Describe(CLI::App& parser, std::string description, std::string_view example);

// The save a command works on, its first argument.
void SaveArgument(CLI::App& parser, std::string& savePath);

}  // namespace cli
