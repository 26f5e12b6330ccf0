#pragma once
#include <string>
#include <vector>

#include "cli/JsonValues.h"
#include "cli/SaveFile.h"

namespace CLI {
class App;
}

// What `apply` and `set` share: the edits put into the save whole, then
// either listed (a dry run) or written, each change named as a key.
namespace cli {

struct EditLines {
    // Each change the edits made, as "key: old -> new"; none when the save
    // holds what it held.
    std::vector<std::string> changes;
    // Each value given that the save does not keep as given, and what it
    // took; and the language an edit document's names were read in, where it
    // is not the save's.
    std::vector<std::string> notTaken;
};

// The edits put into the save whole, and what they made of it. A refusal is
// thrown (save::Refusal or BadInput) with the save possibly part-edited.
EditLines EditAndList(SaveFile& save, const Json& edits);

ExitStatus RunEdits(SaveFile& save, const Json& edits, bool dryRun);

// --dry-run, with which RunEdits lists the changes rather than writing them.
void DryRunFlag(CLI::App& command, bool& dryRun);

}  // namespace cli
