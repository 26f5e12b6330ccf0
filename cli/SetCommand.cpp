// `quorvane-save set SAVE KEY=VALUE...`
#include "cli/Commands.h"
#include "cli/EditRun.h"
#include "cli/KeyValueEdits.h"

namespace cli {

int RunSet(const std::string& savePath, const std::vector<std::string>& assignments, bool dryRun, const SaveOptions& options) {
    const Json edits = EditsOfAssignments(assignments);
    SaveFile save = OpenSave(savePath, options, dryRun ? Access::Read : Access::Write);
    int status = 0;
    RefusedAsTyped(save, assignments, [&] { status = RunEdits(save, edits, dryRun); });
    return status;
}

}  // namespace cli
