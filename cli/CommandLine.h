#pragma once

// The command line of quorvane-save: the table of its commands (each
// declared by its own file, cli/Commands.h), the line parsed and the one
// command it names run. Answers the exit status (cli/ExitStatus.h) of the
// command, or of --help and --version (0); a refusal is thrown.
namespace cli {

int RunCommandLine(int argc, char** argv);

}  // namespace cli
