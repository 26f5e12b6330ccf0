#pragma once

// The command line of quorvane-save: its commands, their arguments and
// options, and a help with an example for each. Answers the exit status: 0
// done, 1 a refusal or a failed check, 2 a command line that does not parse.
namespace cli {

int RunCommandLine(int argc, char** argv);

}  // namespace cli
