// `quorvane-save check SAVE [--json]`
#include <iostream>

#include "cli/Commands.h"
#include "cli/FindingText.h"
#include "cli/SaveFile.h"
#include "save/SaveFindings.h"

namespace cli {

int RunCheck(const std::string& savePath, bool json, const SaveOptions& options) {
    const SaveFile save = OpenSave(savePath, options);
    const std::vector<save::Finding> findings = save::FindingsOf(save.document.Bytes(), save.document.Layout(), save.document.GameEdition());
    if (json) {
        Json list = Json::array();
        for (const save::Finding& f : findings)
            list.push_back({{"where", f.where},
                            {"what", WhatText(f)},
                            {"game_does", GameDoesText(f)},
                            {"information", save::IsInformation(f.kind)}});
        std::cout << list.dump(2) << '\n';
    } else {
        for (const save::Finding& f : findings)
            std::cout << f.where << ": " << WhatText(f) << "; " << GameDoesText(f)
                      << (save::IsInformation(f.kind) ? " (information)" : "") << '\n';
    }
    const bool accepted = save::GameAcceptsAsIs(findings);
    if (accepted && !json)
        std::cerr << "quorvane-save: the game takes " << savePath << " as it is and undoes nothing"
                  << (findings.empty() ? "" : " (the lines above are information)") << '\n';
    return accepted ? 0 : 1;
}

}  // namespace cli
