// quorvane-save backups: the backups a write kept of a save, newest first,
// each with what it holds and what the game would make of it.
#include <iostream>
#include <memory>

#include "cli/BackupContents.h"
#include "cli/Commands.h"
#include "cli/BadInput.h"
#include "json/JsonValues.h"

namespace cli {

using savejson::Json;

namespace {

// The word --json names a verdict by.
const char* VerdictWord(save::BackupVerdict verdict) {
    using V = save::BackupVerdict;
    switch (verdict) {
        case V::GameTakes: return "game_takes";
        case V::Torn: return "torn";
        case V::ChecksumRefused: return "checksum_refused";
        case V::GameSeesNoSave: return "game_sees_no_save";
        case V::NoGameSaved: return "no_game_saved";
        case V::NoSave: return "no_save";
        case V::Unreadable: return "unreadable";
    }
    return "unreadable";
}

// The list as one JSON object: the save, the names of other saves of its
// game the backups were kept for (none for its own), and each backup.
void PrintJson(const std::string& savePath, const save::SaveBackups& offered, std::span<const uint8_t> saveNow,
               const SaveOptions& options) {
    Json backups = Json::array();
    for (size_t i = 0; i < offered.list.backups.size(); ++i) {
        const file::Backup& b = offered.list.backups[i];
        const BackupContents contents = ContentsOf(b, saveNow, savePath, options.language);
        auto textOrNull = [](const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); };
        backups.push_back({{"number", i + 1},
                           {"name", b.name},
                           {"path", b.path},
                           {"torn", b.torn},
                           {"verdict", VerdictWord(contents.kind)},
                           {"says", contents.verdict},
                           {"holds", textOrNull(contents.summary)},
                           {"other_game", textOrNull(contents.otherGame)}});
    }
    std::cout << Json{{"save", savePath}, {"kept_for", offered.keptFor}, {"backups", backups}}.dump(2) << '\n';
}

ExitStatus RunBackups(const std::string& savePath, bool json, const SaveOptions& options) {
    const save::SaveBackups offered = BackupsOffered(savePath, options.language);
    const file::BackupList& list = offered.list;
    // Whose game the save holds now, to mark a backup of another one.
    const std::vector<uint8_t> saveNow = SaveNowOf(savePath);
    if (json) PrintJson(savePath, offered, saveNow, options);
    if (list.backups.empty()) {
        std::cerr << "quorvane-save: no backups of " << savePath << " (a backup is kept before every write)\n";
        return ExitStatus::Done;
    }
    if (json) return ExitStatus::Done;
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

struct BackupsGiven {
    std::string savePath;
    bool json = false;
};

CommandRun DeclareBackups(CLI::App& backups) {
    const auto given = std::make_shared<BackupsGiven>();
    Describe(backups,
             "Lists the backups kept of SAVE, newest first: their number and name, whether the game takes them (what "
             "it ignores or undoes as information), whether they are of another game than SAVE holds, and what they "
             "hold (trainer, play time, party)",
             "quorvane-save backups red.sav");
    SaveArgument(backups, given->savePath);
    Flag(backups, "--json", given->json, "The list as one JSON object");
    return [given](const SaveOptions& options) { return RunBackups(given->savePath, given->json, options); };
}

}  // namespace

constinit const Command kBackupsCommand{"backups", DeclareBackups};

}  // namespace cli
