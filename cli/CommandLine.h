#pragma once

// The command line of quorvane-save: the table of its commands (each
// declared by its own file, cli/Commands.h), the line parsed and the one
// command it names run. Answers the exit status: 0 done, 1 a refusal or a
// failed check, 2 a command line that does not parse.
namespace cli {

int RunCommandLine(int argc, char** argv);

}  // namespace cli
