// `quorvane-save check SAVE... [--json]`
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include "cli/Commands.h"
#include "cli/EachSave.h"
#include "cli/FindingText.h"
#include "cli/LanguageWords.h"
#include "cli/SaveFile.h"
#include "save/DocumentFindings.h"

namespace cli {

namespace {

// One save's findings: into list with --json, else a line each, led by the
// save's path where several are checked, as grep names its files.
ExitStatus CheckOne(const std::string& savePath, bool json, bool several, Json& list, const SaveOptions& options) {
    const SaveFile save = OpenSave(savePath, options);
    const save::SaveDocument& d = save.document;
    // Both outputs build their words with the same WhatText and GameDoesText, so --json carries
    // exactly what the lines say, in the order FindingsOf gives.
    const std::vector<save::Finding> findings = save::FindingsOf(d);
    if (json) {
        for (const save::Finding& f : findings)
            list.push_back({{"save", savePath},
                            {"where", f.where},
                            {"what", WhatText(f, d)},
                            {"game_does", GameDoesText(f, d)},
                            {"information", save::IsInformation(f.kind)}});
    } else {
        // With several saves a line reads "red.sav: WHERE: WHAT; GAME_DOES", with " (information)"
        // appended for information findings; with one save the path is left off.
        for (const save::Finding& f : findings)
            std::cout << (several ? savePath + ": " : "") << f.where << ": " << WhatText(f, d) << "; "
                      << GameDoesText(f, d) << (save::IsInformation(f.kind) ? " (information)" : "") << '\n';
        // What the naming screen offers depends on the language, which the names may only suggest.
        const bool byLanguage = std::any_of(findings.begin(), findings.end(), [](const save::Finding& f) {
            return f.kind == save::FindingKind::LettersNotTyped;
        });
        // The language note is said only when a letters finding exists and the language was
        // guessed rather than given; --json leaves it out.
        if (byLanguage && d.GameLanguage().Guessed())
            std::cerr << "quorvane-save: " << savePath << " was read as a save of the "
                      << LanguageName(d.GameLanguage().language) << " games, guessed from its names; --language sets it\n";
    }
    const bool accepted = save::GameAcceptsAsIs(findings);
    // The verdict goes to standard error, so standard output holds only the findings; with --json
    // the verdict shows only in the exit status.
    if (accepted && !json)
        std::cerr << "quorvane-save: the game takes " << savePath << " as it is and undoes nothing"
                  << (findings.empty() ? "" : " (the lines above are information)") << '\n';
    return accepted ? ExitStatus::Done : ExitStatus::GameRefuses;
}

// One list gathers every save's findings and is printed once after all are checked, so --json
// gives a single array, "[]" when nothing was found.
ExitStatus RunCheck(const std::vector<std::string>& savePaths, bool json, const SaveOptions& options) {
    Json list = Json::array();
    const ExitStatus status = ForEachSave(savePaths, [&](const std::string& savePath) {
        // The several flag is true for more than one path, and it alone decides whether lines are
        // led by the path.
        return CheckOne(savePath, json, savePaths.size() > 1, list, options);
    });
    if (json) std::cout << list.dump(2) << '\n';
    return status;
}

// The parser fills these after DeclareCheck returns; the shared_ptr keeps them alive inside the
// returned run.
struct CheckGiven {
    std::vector<std::string> savePaths;
    bool json = false;
};

CommandRun DeclareCheck(CLI::App& check) {
    const auto given = std::make_shared<CheckGiven>();
    // The numbers in the help text come from ExitStatus itself, so they stay right if its values
    // change.
    Describe(check,
             "Lists what the game would reject or undo, one finding a line (led by the save's path where several "
             "are checked); exit status " +
                 std::to_string(int(ExitStatus::Done)) + " when the game takes each save as it is, " +
                 std::to_string(int(ExitStatus::GameRefuses)) + " otherwise (the first save's that is not " +
                 std::to_string(int(ExitStatus::Done)) + ")",
             "quorvane-save check red.sav --json");
    SavesArgument(check, given->savePaths);
    Flag(check, "--json", given->json, "The findings as one JSON list, each with its save");
    return [given](const SaveOptions& options) { return RunCheck(given->savePaths, given->json, options); };
}

}  // namespace

// The entry the command table points to; constinit makes it built at compile time, before any
// table reads it.
constinit const Command kCheckCommand{"check", DeclareCheck};

}  // namespace cli
