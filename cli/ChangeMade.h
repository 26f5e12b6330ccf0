#pragma once
#include <string>

#include "cli/EditRun.h"
#include "cli/ExitStatus.h"
#include "cli/SaveFile.h"

// What the commands that make one named change of the document (move,
// heal, sort) do with it once made.
namespace cli {

// The change the document made, said as made ("moved ... from A to B",
// "healed party.1 and party.2"): written, or with --dry-run said on
// standard output as what it would do, and not written; with --json, the
// keys it changed from the save as it was (before) too.
ExitStatus WriteChangeMade(SaveFile& save, SaveFile& before, const std::string& made, const Answering& answering);

}  // namespace cli
