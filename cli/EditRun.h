#pragma once
#include "cli/JsonValues.h"
#include "cli/SaveFile.h"

// What `apply` and `set` share: the edits put into the save whole, then
// either listed (a dry run) or written, each change named as a key.
namespace cli {

int RunEdits(SaveFile& save, const Json& edits, bool dryRun);

}  // namespace cli
