#include "cli/EditRun.h"

#include <iostream>

#include "cli/ChangeList.h"
#include "cli/Commands.h"
#include "cli/SaveEdits.h"
#include "cli/SaveJson.h"

namespace cli {

EditLines EditAndList(SaveFile& save, const Json& edits) {
    // The save as read, to name each change by what the edits touched.
    SaveFile before{save::SaveDocument{}, save.options};
    before.document.LoadBytes(save.document.Bytes(), save.document.Path());
    before.document.SetEdition(save.document.GameEdition());
    save.document.ForgetTouched();
    EditLines lines;
    lines.notTaken = ApplyEdits(save, edits);
    // Both named in the language the edits left the save in.
    before.document.SetLanguage(save.document.GameLanguage().language);
    if (!save.document.HasChanges()) return lines;
    const save::Regions& touched = save.document.TouchedRegions();
    lines.changes = ChangesBetween(SaveJson(before, touched), SaveJson(save, touched));
    return lines;
}

ExitStatus RunEdits(SaveFile& save, const Json& edits, bool dryRun) {
    const EditLines lines = EditAndList(save, edits);
    const std::string& path = save.document.Path();
    // What the document gave and the save does not keep is said whatever
    // else happens: a second apply of the same document changes nothing, and
    // says why the save is not what the document says.
    auto sayNotTaken = [&] {
        for (const std::string& line : lines.notTaken) std::cerr << line << '\n';
    };
    if (!save.document.HasChanges()) {
        sayNotTaken();
        std::cerr << "quorvane-save: nothing to change: " << path << " is left as it was\n";
        return ExitStatus::Done;
    }
    if (dryRun) {
        // The list is what a dry run answers, so it goes to standard output.
        for (const std::string& line : lines.changes) std::cout << line << '\n';
        sayNotTaken();
        std::cerr << "quorvane-save: dry run: nothing written to " << path << '\n';
        return ExitStatus::Done;
    }
    const std::string kept = WriteSave(save);
    for (const std::string& line : lines.changes) std::cerr << line << '\n';
    sayNotTaken();
    std::cerr << "quorvane-save: written: " << path << kept << '\n';
    return ExitStatus::Done;
}

void DryRunFlag(CLI::App& command, bool& dryRun) {
    Flag(command, "--dry-run", dryRun, "List each change as key: old -> new, and write nothing");
}

}  // namespace cli
