// quorvane-save backups: the backups a write kept of a save, newest first,
// each with what it holds and what the game would make of it.
#include <iostream>
#include <memory>

#include "cli/BackupContents.h"
#include "cli/Commands.h"
#include "cli/BadInput.h"

namespace cli {

namespace {

ExitStatus RunBackups(const std::string& savePath, const SaveOptions& options) {
    const file::BackupList list = BackupsOffered(savePath, options.language);
    if (list.backups.empty()) {
        std::cerr << "quorvane-save: no backups of " << savePath << " (a backup is kept before every write)\n";
        return ExitStatus::Done;
    }
    // Whose game the save holds now, to mark a backup of another one.
    const std::vector<uint8_t> saveNow = SaveNowOf(savePath);
    // The list is what the command answers, so it goes to standard output:
    // the number and the name restore takes, what the game makes of the
    // backup, and under it what it holds.
    for (size_t i = 0; i < list.backups.size(); ++i) {
        const file::Backup& b = list.backups[i];
        const BackupContents contents = ContentsOf(b, saveNow, savePath, options.language);
        const std::string number = std::to_string(i + 1);
        std::cout << number << "  " << b.name << "  " << contents.verdict
                  << (contents.otherGame.empty() ? "" : "; " + contents.otherGame) << '\n';
        if (!contents.summary.empty()) std::cout << std::string(number.size() + 2, ' ') << contents.summary << '\n';
    }
    return ExitStatus::Done;
}

CommandRun DeclareBackups(CLI::App& backups) {
    const auto savePath = std::make_shared<std::string>();
    Describe(backups,
             "Lists the backups kept of SAVE, newest first: their number and name, whether the game takes them (what "
             "it ignores or undoes as information), whether they are of another game than SAVE holds, and what they "
             "hold (trainer, play time, party)",
             "quorvane-save backups red.sav");
    SaveArgument(backups, *savePath);
    return [savePath](const SaveOptions& options) { return RunBackups(*savePath, options); };
}

}  // namespace

constinit const Command kBackupsCommand{"backups", DeclareBackups};

}  // namespace cli
