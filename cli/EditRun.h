#pragma once
#include "cli/JsonValues.h"
#include "cli/SaveFile.h"

// What `apply` and `set` share: the edits put into the save whole, then
// either listed (a dry run) or written, each change named as a key.
namespace cli {

// The edits put into the save whole, and each change they made as
// "key: old -> new"; none when the save holds what it held. A refusal is
// thrown (save::Refusal or BadInput) with the save possibly part-edited.
std::vector<std::string> EditAndList(SaveFile& save, const Json& edits);

int RunEdits(SaveFile& save, const Json& edits, bool dryRun);

}  // namespace cli
