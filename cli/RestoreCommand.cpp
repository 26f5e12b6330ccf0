// quorvane-save restore: a backup written back into its save through the
// same write as every edit, which keeps a backup of what it replaces.
#include <iostream>
#include <memory>
#include <regex>

#include "cli/BackupContents.h"
#include "cli/ChangeList.h"
#include "cli/ChangeReport.h"
#include "cli/EditRun.h"
#include "cli/Commands.h"
#include "cli/BadInput.h"
#include "cli/SaveFile.h"
#include "save/SaveDocument.h"
#include "save/SaveLayout.h"

namespace cli {

namespace {

const char* const kTimeForms = "a time in UTC as the backups are named, such as 2025-03-14T09:26, 2025-03-14 or a "
                               "backup's name";

// TIME of --before: a date, with a time of day down to the microsecond as
// far as it goes, in UTC as backups are named; a backup's name gives its time.
std::optional<file::BackupTime> TimeOf(const std::string& text) {
    using namespace std::chrono;
    static const std::regex kForm(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2})[:-](\d{2})(?:[:-](\d{2})(?:\.(\d{1,6}))?)?)?Z?(?:-torn)?(?:\.sav)?$)");
    std::smatch parts;
    if (!std::regex_match(text, parts, kForm)) return std::nullopt;
    const auto number = [&](size_t i) { return parts[i].matched ? std::stoi(parts[i].str()) : 0; };
    const year_month_day date{year(number(1)), month(unsigned(number(2))), day(unsigned(number(3)))};
    if (!date.ok() || number(4) > 23 || number(5) > 59 || number(6) > 59) return std::nullopt;
    std::string fraction = parts[7].matched ? parts[7].str() : "";
    fraction.resize(6, '0');
    return sys_days(date) + hours(number(4)) + minutes(number(5)) + seconds(number(6)) + microseconds(std::stoi(fraction));
}

struct Chosen {
    const file::Backup& backup;
    // Named, not numbered: a backup of another game is written only so,
    // for a number names whichever backup is there at that place now.
    bool byName;
};

// WHICH: the number `backups` shows now (1 the newest) or a backup's name,
// with or without ".sav".
Chosen Named(const file::BackupList& list, const std::string& savePath, const std::string& which) {
    for (const file::Backup& b : list.backups)
        if (b.name == which || b.name == which + ".sav") return {b, true};
    const bool number = !which.empty() && which.find_first_not_of("0123456789") == std::string::npos;
    if (number && which.size() <= 3) {
        const size_t n = std::stoul(which);
        if (n >= 1 && n <= list.backups.size()) return {list.backups[n - 1], false};
    }
    throw BadInput{"WHICH", which,
                  "1 to " + std::to_string(list.backups.size()) + " or a name quorvane-save backups " + savePath +
                      " lists"};
}

// The newest backup restore may take unnamed (see save::RestoredUnnamed),
// made before before when given; each newer one passed over is named, with why.
const file::Backup& NewestTaken(const file::BackupList& list, const std::string& savePath,
                                std::span<const uint8_t> saveNow, const std::optional<file::BackupTime>& before,
                                const std::string& beforeText, std::optional<game::Language> language) {
    size_t looked = 0;
    for (const file::Backup& b : list.backups) {
        if (before && b.time >= *before) continue;
        ++looked;
        const BackupContents contents = ContentsOf(b, saveNow, savePath, language);
        if (contents.restoredUnnamed) return b;
        std::cerr << "quorvane-save: skipped " << b.name << ": " << contents.whySkipped << '\n';
    }
    const std::string count = std::to_string(looked) + " backup" + (looked == 1 ? "" : "s");
    if (before && looked == 0)
        throw BadInput{"--before", beforeText, "a time after the oldest backup, " + list.backups.back().name};
    if (before)
        throw BadInput{"--before", beforeText,
                      "a time after a backup the game takes of the game " + savePath + " holds (of the " + count +
                          " made before it, none is)"};
    throw BadInput{"SAVE", savePath,
                  "a save with a backup the game takes of the game it holds (of its " + count +
                      ", none is; quorvane-save restore " + savePath + " NAME restores one all the same)"};
}

// A backup of another game than the save holds, chosen by its number or
// unnamed: restore writes it only by its name.
BadInput AnotherGameRefused(const std::string& savePath, const std::string& given, const std::string& name,
                            const std::string& otherGame) {
    return {"WHICH", given,
            "a backup of the game " + savePath + " holds, or one given by its name (this one is " + otherGame +
                "; quorvane-save restore " + savePath + " " + name + " writes it all the same)"};
}

// What restoring the backup would change in the save, key by key, where
// the save as it is loads; nullopt where it holds no save to compare with.
std::optional<std::vector<Change>> ChangesOfRestore(const std::string& savePath, const file::Backup& backup,
                                                    std::span<const uint8_t> bytes, const SaveOptions& options) {
    try {
        const SaveFile now = OpenSave(savePath, options);
        SaveFile then{save::SaveDocument{}, options};
        then.document.LoadBytes(bytes, backup.path);
        then.document.SetLanguage(now.document.GameLanguage().language);
        return ChangesBetween(SaveJson(now), SaveJson(then));
    } catch (const BadInput&) {
        return std::nullopt;
    }
}

// What the restore did or would do, in a line of its own words.
std::string RestoredText(const file::Backup& backup, const BackupContents& contents, const std::string& savePath) {
    return "restored " + backup.name + " (" + contents.summary + ") into " + savePath;
}

// --dry-run: what restoring the backup would change in the save, key by key
// on standard output (or as --json answers), where the save as it is loads;
// nothing written.
ExitStatus SayWhatItWouldRestore(const std::string& savePath, const file::Backup& backup, std::span<const uint8_t> bytes,
                                 const BackupContents& contents, bool json, const SaveOptions& options) {
    if (contents.summary.empty())
        throw BadInput{"WHICH", backup.name, "a backup that holds a save of these games", ExitStatus::Unreadable};
    std::cerr << "quorvane-save: dry run: restore would put " << backup.name << " (" << contents.summary << ") into "
              << savePath << (contents.otherGame.empty() ? "" : ": " + contents.otherGame) << '\n';
    const std::optional<std::vector<Change>> changes = ChangesOfRestore(savePath, backup, bytes, options);
    if (!changes)
        std::cerr << "quorvane-save: " << savePath << " holds no save to compare with: all its bytes would be replaced\n";
    if (json)
        PrintReport({savePath, true, false, "", changes.value_or(std::vector<Change>{}),
                     {RestoredText(backup, contents, savePath)}});
    else if (changes)
        for (const Change& change : *changes) std::cout << LineOf(change) << '\n';
    std::cerr << "quorvane-save: dry run: nothing written to " << savePath << '\n';
    return ExitStatus::Done;
}

ExitStatus RunRestore(const std::string& savePath, const std::optional<std::string>& which,
                      const std::optional<std::string>& beforeText, const Answering& answering,
                      const SaveOptions& options) {
    std::optional<file::BackupTime> before;
    if (beforeText && !(before = TimeOf(*beforeText))) throw BadInput{"--before", *beforeText, kTimeForms};
    const file::BackupList list = BackupsOffered(savePath, options.language).list;
    if (list.backups.empty())
        throw BadInput{"SAVE", savePath, "a save with a backup (none is kept for it)", ExitStatus::Unreadable};
    // What is restored over is what the Quorvane before this one wrote.
    const std::unique_ptr<file::WriteTurn> turn = answering.dryRun ? nullptr : TakeTurn(savePath);
    const std::vector<uint8_t> saveNow = SaveNowOf(savePath);
    const Chosen chosen = which ? Named(list, savePath, *which)
                                : Chosen{NewestTaken(list, savePath, saveNow, before, beforeText.value_or(""), options.language),
                                         false};
    const file::Backup& backup = chosen.backup;
    const std::optional<std::vector<uint8_t>> bytes = file::ReadBackup(backup, save::kMaxSaveSize);
    if (!bytes) throw BadInput{"WHICH", backup.name, "a backup that can be read whole", ExitStatus::Unreadable};
    const BackupContents contents = ContentsOf(backup, saveNow, savePath, options.language);
    if (answering.dryRun) {
        if (!contents.otherGame.empty() && !chosen.byName)
            throw AnotherGameRefused(savePath, which.value_or(backup.name), backup.name, contents.otherGame);
        return SayWhatItWouldRestore(savePath, backup, *bytes, contents, answering.json, options);
    }
    const std::optional<std::vector<Change>> changes =
        answering.json ? ChangesOfRestore(savePath, backup, *bytes, options) : std::nullopt;
    save::SaveDocument document;
    const save::WriteResult written = document.RestoreBackup(
        savePath, *bytes,
        {.keepBackup = options.keepBackup, .force = options.force, .restoreAnotherGame = chosen.byName});
    if (written.refusal == save::WriteRefusal::BackupIsNoSave)
        throw BadInput{"WHICH", backup.name, "a backup that holds a save of these games", ExitStatus::Unreadable};
    if (written.refusal == save::WriteRefusal::BackupOfAnotherGame)
        throw AnotherGameRefused(savePath, which.value_or(backup.name), backup.name,
                                 OtherGameText(*written.otherGame, savePath, contents.language));
    RefuseUnwritten(savePath, written.disk);
    if (answering.json)
        PrintReport({savePath, false, true, written.disk.backup, changes.value_or(std::vector<Change>{}),
                     {RestoredText(backup, contents, savePath)}});
    std::cerr << "quorvane-save: " << RestoredText(backup, contents, savePath) << KeptText(written.disk.backup)
              << (written.otherGame ? ": " + OtherGameText(*written.otherGame, savePath, contents.language, "held") : "")
              << '\n';
    return ExitStatus::Done;
}

struct RestoreGiven {
    std::string savePath;
    std::optional<std::string> which;
    std::optional<std::string> beforeTime;
    Answering answering;
};

CommandRun DeclareRestore(CLI::App& restore) {
    const auto given = std::make_shared<RestoreGiven>();
    Describe(restore,
             "Writes a backup back into SAVE: the newest the game takes of the game SAVE holds (saying which it "
             "skipped and why), the newest before TIME, or WHICH; a backup of another game (another player name or "
             "ID) only by its name; what SAVE held is backed up first",
             "quorvane-save restore red.sav --before 2025-03-14T09:00");
    SaveArgument(restore, given->savePath);
    CLI::Option* which = Optional(restore, "WHICH", given->which,
                                  "The backup's number as backups lists it now (1 the newest), or its name; a backup "
                                  "of another game only by its name");
    CLI::Option* before = Optional(restore, "--before", given->beforeTime,
                                   "The newest backup the game takes of the game SAVE holds, made before TIME (UTC, as "
                                   "backups are named: 2025-03-14T09:26, 2025-03-14 or a backup's name)");
    ShownAs(before, "TIME");
    Excludes(before, which);
    Flag(restore, "--dry-run", given->answering.dryRun,
         "Say which backup would be restored and list what it would change as key: now -> then; write nothing");
    Flag(restore, "--json", given->answering.json,
         "Answer on standard output with one JSON object: the backup restored, each key it changed with its value "
         "before and after, whether it was written and where the backup of what it replaced is");
    return [given](const SaveOptions& options) {
        return RunRestore(given->savePath, given->which, given->beforeTime, given->answering, options);
    };
}

}  // namespace

constinit const Command kRestoreCommand{"restore", DeclareRestore};

}  // namespace cli
