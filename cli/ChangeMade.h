#pragma once
#include <string>

#include "cli/ExitStatus.h"
#include "cli/SaveFile.h"

// What the commands that make one named change of the document (move,
// heal, sort) do with it once made.
namespace cli {

// The change the document made, said as made ("moved ... from A to B",
// "healed 2 members of party"): written, or with --dry-run said on standard
// output as what it would do, and not written.
ExitStatus WriteChangeMade(SaveFile& save, const std::string& made, bool dryRun);

}  // namespace cli
