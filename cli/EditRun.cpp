#include "cli/EditRun.h"

#include <iostream>

#include "cli/ChangeList.h"
#include "cli/SaveEdits.h"
#include "cli/SaveJson.h"

namespace cli {

std::vector<std::string> EditAndList(SaveFile& save, const Json& edits) {
    // The save as read, to name each change by what the edits touched.
    SaveFile before{save::SaveDocument{}, save.options};
    before.document.LoadBytes(save.document.Bytes(), save.document.Path());
    before.document.SetEdition(save.document.GameEdition());
    save.document.ForgetTouched();
    ApplyEdits(save, edits);
    if (!save.document.HasChanges()) return {};
    const save::Regions& touched = save.document.TouchedRegions();
    return ChangesBetween(SaveJson(before, touched), SaveJson(save, touched));
}

int RunEdits(SaveFile& save, const Json& edits, bool dryRun) {
    const std::vector<std::string> changes = EditAndList(save, edits);
    const std::string& path = save.document.Path();
    if (!save.document.HasChanges()) {
        std::cerr << "quorvane-save: nothing to change: " << path << " is left as it was\n";
        return 0;
    }
    if (dryRun) {
        // The list is what a dry run answers, so it goes to standard output.
        for (const std::string& line : changes) std::cout << line << '\n';
        std::cerr << "quorvane-save: dry run: nothing written to " << path << '\n';
        return 0;
    }
    const std::string kept = WriteSave(save);
    for (const std::string& line : changes) std::cerr << line << '\n';
    std::cerr << "quorvane-save: written: " << path << kept << '\n';
    return 0;
}

}  // namespace cli
