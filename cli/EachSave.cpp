/*
 * Runs one command on each save path in turn; a refused save's BadInput is printed as its refusal
 * line and becomes that save's status, and the remaining saves still run.
 */
#include "cli/EachSave.h"

#include <iostream>

#include "cli/RefusalText.h"

namespace cli {

ExitStatus ForEachSave(const std::vector<std::string>& savePaths,
                       const std::function<ExitStatus(const std::string& savePath)>& run) {
    ExitStatus first = ExitStatus::Done;
    for (const std::string& savePath : savePaths) {
        ExitStatus status = ExitStatus::Done;
        try {
            status = run(savePath);
        } catch (const BadInput& refused) {
            std::cerr << RefusalLine(refused) << '\n';
            status = refused.status;
        }
        // first stays Done until a save fails, so later statuses never replace the first failure.
        if (first == ExitStatus::Done) first = status;
    }
    return first;
}

}  // namespace cli
