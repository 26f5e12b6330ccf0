// quorvane-save backups: the backups a write kept of a save, newest first,
// each with whether the game would take it.
#include <iostream>

#include "cli/Commands.h"
#include "cli/BadInput.h"
#include "file/Backups.h"
#include "save/LoadCheck.h"
#include "save/SaveLayout.h"
#include "save/SaveFindings.h"

namespace cli {

namespace {

// What the game would make of a backup's bytes, in a few words.
std::string VerdictOf(const std::optional<std::vector<uint8_t>>& bytes) {
    if (!bytes) return "cannot be read";
    if (!save::TakesImage(save::CheckLoad(file::FileReadStatus::Ok, *bytes).verdict)) return "no save of these games";
    const std::vector<save::Finding> findings = save::FindingsOf(*bytes, save::EditionOf(*bytes));
    if (save::GameAcceptsAsIs(findings)) return "the game takes it as it is";
    std::string where;
    for (const save::Finding& f : findings)
        if (!save::IsInformation(f.kind)) where += (where.empty() ? "" : ", ") + f.where;
    return "the game would reject or undo: " + where;
}

}  // namespace

int RunBackups(const std::string& savePath) {
    const file::BackupList list = file::ListBackups(savePath);
    if (list.error) throw BadInput{"SAVE", savePath, "a save whose backups can be read (" + list.error->path + ")"};
    if (list.backups.empty()) {
        std::cerr << "quorvane-save: no backups of " << savePath << " (a backup is kept before every write)\n";
        return 0;
    }
    // The list is what the command answers, so it goes to standard output:
    // the number restore takes, the name, the size and the verdict.
    for (size_t i = 0; i < list.backups.size(); ++i) {
        const file::Backup& b = list.backups[i];
        std::cout << (i + 1) << "  " << b.name << "  " << b.size << " bytes  "
                  << VerdictOf(file::ReadBackup(b, save::kMaxSaveSize)) << '\n';
    }
    return 0;
}

}  // namespace cli
