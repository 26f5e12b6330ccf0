#include "cli/EditRun.h"

#include <iostream>

#include "cli/ChangeReport.h"
#include "cli/Commands.h"
#include "cli/SaveEdits.h"
#include "cli/SaveFile.h"

namespace cli {

SaveFile SnapshotOf(SaveFile& save) {
    SaveFile before{save::SaveDocument{}, save.options};
    before.document.LoadBytes(save.document.Bytes(), save.document.Path());
    before.document.SetEdition(save.document.GameEdition());
    save.document.ForgetTouched();
    return before;
}

std::vector<Change> ChangesSince(SaveFile& before, const SaveFile& save) {
    if (!save.document.HasChanges()) return {};
    // Both named in the language the edits left the save in.
    before.document.SetLanguage(save.document.GameLanguage().language);
    const save::Regions& touched = save.document.TouchedRegions();
    return ChangesBetween(SaveJson(before, touched), SaveJson(save, touched));
}

EditLines EditAndList(SaveFile& save, const Json& edits) {
    // The save as read, to name each change by what the edits touched.
    SaveFile before = SnapshotOf(save);
    EditLines lines;
    lines.notTaken = ApplyEdits(save, edits);
    lines.changes = ChangesSince(before, save);
    return lines;
}

ExitStatus RunEdits(SaveFile& save, const Json& edits, const Answering& answering) {
    const EditLines lines = EditAndList(save, edits);
    const std::string& path = save.document.Path();
    ChangeReport report{path, answering.dryRun, false, "", lines.changes, lines.notTaken};
    // What the document gave and the save does not keep is said whatever
    // else happens: a second apply of the same document changes nothing, and
    // says why the save is not what the document says.
    auto sayNotTaken = [&] {
        if (!answering.json)
            for (const std::string& line : lines.notTaken) std::cerr << line << '\n';
    };
    if (!save.document.HasChanges()) {
        sayNotTaken();
        if (answering.json) PrintReport(report);
        std::cerr << "quorvane-save: nothing to change: " << path << " is left as it was\n";
        return ExitStatus::Done;
    }
    if (answering.dryRun) {
        // The list is what a dry run answers, so it goes to standard output.
        if (answering.json) PrintReport(report);
        else
            for (const std::string& line : LinesShown(lines.changes, answering.verbose)) std::cout << line << '\n';
        sayNotTaken();
        std::cerr << "quorvane-save: dry run: nothing written to " << path << '\n';
        return ExitStatus::Done;
    }
    report.backup = WriteSave(save);
    report.written = true;
    if (answering.json) PrintReport(report);
    else
        for (const std::string& line : LinesShown(lines.changes, answering.verbose)) std::cerr << line << '\n';
    sayNotTaken();
    std::cerr << "quorvane-save: written: " << path << KeptText(report.backup) << '\n';
    return ExitStatus::Done;
}

void AnsweringFlags(CLI::App& command, Answering& answering) {
    Flag(command, "--dry-run", answering.dryRun, "List each change as key: old -> new, and write nothing");
    Flag(command, "--json", answering.json,
         "Answer on standard output with one JSON object: the changes, each key with its value before and after, "
         "whether it was written and where the backup is");
    Flag(command, "--verbose", answering.verbose,
         "List every field a change sets, where a change of many members or regions is otherwise listed one line "
         "a member or region (party.1: 12 fields)");
}

}  // namespace cli
