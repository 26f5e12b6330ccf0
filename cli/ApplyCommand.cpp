// `quorvane-save apply SAVE FILE.json [--dry-run]`
#include <fstream>
#include <sstream>

#include "cli/Commands.h"
#include "cli/EditRun.h"
#include "cli/BadInput.h"

namespace cli {

namespace {

Json ReadEdits(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw BadInput{"FILE", path, "a file this program can read"};
    try {
        return Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        // nlohmann's own message says where it stopped reading.
        const std::string why = e.what();
        const size_t at = why.find("syntax error");
        throw BadInput{"FILE", path, "a JSON document (" + (at == std::string::npos ? why : why.substr(at)) + ")"};
    }
}

}  // namespace

int RunApply(const std::string& savePath, const std::string& editsPath, bool dryRun, const SaveOptions& options) {
    const Json edits = ReadEdits(editsPath);
    SaveFile save = OpenSave(savePath, options, dryRun ? Access::Read : Access::Write);
    return RunEdits(save, edits, dryRun);
}

}  // namespace cli
