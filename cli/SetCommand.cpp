// `quorvane-save set SAVE KEY=VALUE...`
#include "cli/Commands.h"
#include "cli/EditRun.h"
#include "cli/KeyValueEdits.h"

namespace cli {

int RunSet(const std::string& savePath, const std::vector<std::string>& assignments, bool dryRun, const SaveOptions& options) {
    const Json edits = EditsOfAssignments(assignments);
    SaveFile save = OpenSave(savePath, options, dryRun ? Access::Read : Access::Write);
    return RunEdits(save, edits, dryRun);
}

}  // namespace cli
