#pragma once
#include <string>
#include <vector>

#include "cli/ChangeList.h"
#include "cli/ExitStatus.h"
#include "cli/SaveFile.h"
#include "json/JsonValues.h"

namespace CLI {
class App;
}

// What `apply` and `set` share: the edits put into the save whole, then
// either listed (a dry run) or written, each change named as a key.
namespace cli {

using savejson::Json;

struct EditLines {
    // Each change the edits made; none when the save holds what it held.
    std::vector<Change> changes;
    // Each value given that the save does not keep as given, and what it
    // took; and the language an edit document's names were read in, where it
    // is not the save's.
    std::vector<std::string> notTaken;
};

// The save as it is now, to name later what the edits made after it
// changed (ChangesSince); the document forgets what it touched before.
SaveFile SnapshotOf(SaveFile& save);
// What changed from before to save, in the regions the edits touched.
std::vector<Change> ChangesSince(SaveFile& before, const SaveFile& save);

// The edits put into the save whole, and what they made of it. A refusal is
// thrown (save::Refusal or BadInput) with the save possibly part-edited.
EditLines EditAndList(SaveFile& save, const Json& edits);

// How a command that edits answers: --dry-run lists the changes rather than
// writing them; --json answers them as one JSON object (ChangeReport.h);
// --verbose lists each field of a bulk change (see LinesShown).
struct Answering {
    bool dryRun = false;
    bool json = false;
    bool verbose = false;
};

ExitStatus RunEdits(SaveFile& save, const Json& edits, const Answering& answering);

// --dry-run, --json and --verbose, with which RunEdits answers as Answering says.
void AnsweringFlags(CLI::App& command, Answering& answering);

}  // namespace cli
