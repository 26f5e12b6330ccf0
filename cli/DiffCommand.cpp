// `quorvane-save diff SAVE [OTHER]`: what changed between two saves, or
// since one of the save's backups, by the keys of the export.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "cli/ChangeList.h"
#include "cli/Commands.h"
#include "cli/GameNamesIn.h"
#include "cli/LanguageWords.h"
#include "cli/BadInput.h"
#include "cli/SaveFile.h"
#include "cli/BackupContents.h"
#include "file/Backups.h"
#include "save/SaveLayout.h"

namespace cli {

namespace {

// OTHER as a backup of the save: its name or its number as `backups` lists
// them (1 the newest), or the newest without OTHER.
const file::Backup& BackupNamed(const file::BackupList& list, const std::string& savePath,
                                const std::optional<std::string>& other) {
    const std::string allowed = "a save file, or a backup of " + savePath + " by the name or number quorvane-save backups lists";
    if (!other) {
        if (list.backups.empty())
            throw BadInput{"SAVE", savePath, "a save with a backup to compare it with (none is kept for it)",
                           ExitStatus::Unreadable};
        return list.backups.front();
    }
    for (const file::Backup& b : list.backups)
        if (b.name == *other) return b;
    const bool number = !other->empty() && other->size() <= 3 && other->find_first_not_of("0123456789") == std::string::npos;
    if (number && std::stoul(*other) >= 1 && std::stoul(*other) <= list.backups.size()) return list.backups[std::stoul(*other) - 1];
    throw BadInput{"OTHER", *other, allowed + " (there is no such file or backup)", ExitStatus::Unreadable};
}

// The other save named in the language of the save, so that a name compares
// with itself: the save's, where the other's games lay their saves out alike.
void NameInLanguageOf(const SaveFile& save, SaveFile& other) {
    other.document.SetLanguage(save.document.GameLanguage().language);
}

SaveFile OpenBackup(const file::Backup& backup, const SaveFile& of) {
    SaveFile save{save::SaveDocument{}, of.options};
    const auto bytes = file::ReadBackup(backup, save::kMaxSaveSize);
    if (!bytes || !save::TakesImage(save.document.LoadBytes(*bytes, backup.path).verdict))
        throw BadInput{"OTHER", backup.name, "a backup that holds a save of these games", ExitStatus::Unreadable};
    if (of.options.game)
        save.document.SetEdition(*of.options.game == "yellow" ? save::Edition::Yellow : save::Edition::RedBlue);
    NameInLanguageOf(of, save);
    return save;
}

// OTHER as a save file, in its own layout and language, refused by its own name.
SaveFile OpenOther(const std::string& path, const SaveFile& of) {
    SaveOptions options = of.options;
    options.language.reset();
    try {
        return OpenSave(path, options);
    } catch (BadInput& refused) {
        if (refused.key == "SAVE") refused.key = "OTHER";
        throw;
    }
}

ExitStatus RunDiff(const std::string& savePath, const std::optional<std::string>& other, bool json,
                   const SaveOptions& options) {
    const SaveFile save = OpenSave(savePath, options);
    // As the lines say them, and the files they are (a backup by its path).
    std::string from, to, fromFile;
    Json before, after;
    if (other && std::filesystem::exists(*other)) {
        const SaveFile otherSave = OpenOther(*other, save);
        before = SaveJson(save);
        after = SaveJson(otherSave);
        from = fromFile = savePath, to = *other;
        const game::Language ours = save.document.GameLanguage().language;
        const game::Language theirs = otherSave.document.GameLanguage().language;
        if (ours != theirs) {
            std::cerr << "quorvane-save: " << savePath << " is a save of the " << LanguageName(ours) << " games, " << *other
                      << " of the " << LanguageName(theirs) << " ones: species, moves, items and types are compared by "
                      << "the games' numbers, named as the " << LanguageName(ours) << " games name them\n";
            NameGameThingsIn(after, theirs, ours);
        }
    } else {
        const file::BackupList list = BackupsOffered(savePath, options.language).list;
        // A backup is what the save held before: the changes run from it to the save.
        const file::Backup& backup = BackupNamed(list, savePath, other);
        before = SaveJson(OpenBackup(backup, save));
        after = SaveJson(save);
        from = backup.name + " (a backup of " + savePath + ")", to = savePath, fromFile = backup.path;
    }
    const std::vector<Change> changes = ChangesBetween(std::move(before), std::move(after));
    if (json) std::cout << Json{{"from", fromFile}, {"to", to}, {"changes", JsonOf(changes)}}.dump(2) << '\n';
    if (changes.empty()) {
        std::cerr << "quorvane-save: no differences between " << from << " and " << to << '\n';
        return ExitStatus::Done;
    }
    std::cerr << "quorvane-save: changes from " << from << " to " << to << ":\n";
    if (!json)
        for (const Change& change : changes) std::cout << LineOf(change) << '\n';
    return ExitStatus::Differ;
}

struct DiffGiven {
    std::string savePath;
    std::optional<std::string> other;
    bool json = false;
};

CommandRun DeclareDiff(CLI::App& diff) {
    const auto given = std::make_shared<DiffGiven>();
    Describe(diff,
             "What changed from SAVE to OTHER, key by key: OTHER another save, or a backup of SAVE by its name or "
             "number (the newest without OTHER), then from the backup to SAVE; exit status " +
                 std::to_string(int(ExitStatus::Differ)) + " when they differ",
             "quorvane-save diff before.sav red.sav    (or: quorvane-save diff red.sav 1)");
    SaveArgument(diff, given->savePath);
    Optional(diff, "OTHER", given->other, "Another save, or a backup of SAVE");
    Flag(diff, "--json", given->json,
         "The differences as one JSON object: the two files, and each key with its value in each");
    return [given](const SaveOptions& options) { return RunDiff(given->savePath, given->other, given->json, options); };
}

}  // namespace

constinit const Command kDiffCommand{"diff", DeclareDiff};

}  // namespace cli
