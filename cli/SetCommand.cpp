// `quorvane-save set SAVE KEY=VALUE...`
#include "cli/Commands.h"
#include "cli/EditRun.h"
#include "cli/KeyValueEdits.h"
#include "cli/NearestKey.h"

namespace cli {

int RunSet(const std::string& savePath, const std::vector<std::string>& assignments, bool dryRun, const SaveOptions& options) {
    const Json edits = EditsOfAssignments(assignments);
    SaveFile save = OpenSave(savePath, options, dryRun ? Access::Read : Access::Write);
    // A refusal names the key and the value as they were typed.
    try {
        return RunEdits(save, edits, dryRun);
    } catch (const UnknownKey& unknown) {
        BadInput typed = AsTyped(unknown, assignments, Stars::Kept);
        typed.allowed = "a known key (nearest: " + NearestKey(typed.key, KnownParts(unknown), KeysOf(save)) + ")";
        throw typed;
    } catch (const BadInput& refused) {
        throw AsTyped(refused, assignments);
    } catch (const save::Refusal& refused) {
        if (const auto typed = AsTyped(refused, assignments)) throw *typed;
        throw;
    }
}

}  // namespace cli
