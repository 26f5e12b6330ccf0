// `quorvane-save check SAVE [--json]`
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include "cli/Commands.h"
#include "cli/FindingText.h"
#include "cli/LanguageWords.h"
#include "cli/SaveFile.h"
#include "save/DocumentFindings.h"

namespace cli {

namespace {

ExitStatus RunCheck(const std::string& savePath, bool json, const SaveOptions& options) {
    const SaveFile save = OpenSave(savePath, options);
    const save::SaveDocument& d = save.document;
    const std::vector<save::Finding> findings = save::FindingsOf(d);
    if (json) {
        Json list = Json::array();
        for (const save::Finding& f : findings)
            list.push_back({{"where", f.where},
                            {"what", WhatText(f, d)},
                            {"game_does", GameDoesText(f, d)},
                            {"information", save::IsInformation(f.kind)}});
        std::cout << list.dump(2) << '\n';
    } else {
        for (const save::Finding& f : findings)
            std::cout << f.where << ": " << WhatText(f, d) << "; " << GameDoesText(f, d)
                      << (save::IsInformation(f.kind) ? " (information)" : "") << '\n';
        // What the naming screen offers depends on the language, which the names may only suggest.
        const bool byLanguage = std::any_of(findings.begin(), findings.end(), [](const save::Finding& f) {
            return f.kind == save::FindingKind::LettersNotTyped;
        });
        if (byLanguage && d.GameLanguage().Guessed())
            std::cerr << "quorvane-save: " << savePath << " was read as a save of the "
                      << LanguageName(d.GameLanguage().language) << " games, guessed from its names; --language sets it\n";
    }
    const bool accepted = save::GameAcceptsAsIs(findings);
    if (accepted && !json)
        std::cerr << "quorvane-save: the game takes " << savePath << " as it is and undoes nothing"
                  << (findings.empty() ? "" : " (the lines above are information)") << '\n';
    return accepted ? ExitStatus::Done : ExitStatus::GameRefuses;
}

struct CheckGiven {
    std::string savePath;
    bool json = false;
};

CommandRun DeclareCheck(CLI::App& check) {
    const auto given = std::make_shared<CheckGiven>();
    Describe(check,
             "Lists what the game would reject or undo, one finding a line; exit status " +
                 std::to_string(int(ExitStatus::Done)) + " when the game takes the save as it is, " +
                 std::to_string(int(ExitStatus::GameRefuses)) + " otherwise",
             "quorvane-save check red.sav --json");
    SaveArgument(check, given->savePath);
    Flag(check, "--json", given->json, "The findings as a JSON list");
    return [given](const SaveOptions& options) { return RunCheck(given->savePath, given->json, options); };
}

}  // namespace

constinit const Command kCheckCommand{"check", DeclareCheck};

}  // namespace cli
