// `quorvane-save apply SAVE FILE.json [--dry-run]`
#include <fstream>
#include <sstream>

#include "cli/Commands.h"
#include "cli/EditRun.h"
#include "cli/BadInput.h"
#include "cli/FileDescription.h"
#include "cli/NearestKey.h"

namespace cli {

namespace {

Json ReadEdits(const std::string& path) {
    if (const auto unopenable = UnopenableFile(path)) throw BadInput{"FILE", path, *unopenable};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw BadInput{"FILE", path, "a file this program can read whole"};
    try {
        return Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        // nlohmann's own message says where it stopped reading; a file of
        // another kind (a save given in its place) is named as what it is.
        const std::string why = e.what();
        const size_t at = why.find("syntax error");
        const FileKind kind = KindOfFile(path);
        const bool otherKind = kind != FileKind::Unknown && kind != FileKind::JsonDocument;
        throw BadInput{"FILE", path,
                      "a JSON document (" + (otherKind ? WhatTheFileIs(path) : at == std::string::npos ? why : why.substr(at)) + ")"};
    }
}

}  // namespace

int RunApply(const std::string& savePath, const std::string& editsPath, bool dryRun, const SaveOptions& options) {
    const Json edits = ReadEdits(editsPath);
    SaveFile save = OpenSave(savePath, options, dryRun ? Access::Read : Access::Write);
    try {
        return RunEdits(save, edits, dryRun);
    } catch (const UnknownKey& unknown) {
        throw BadInput{unknown.key, unknown.value, "a known key (nearest: " + NearestKey(unknown.key, KnownParts(unknown), KeysOf(save)) + ")"};
    }
}

}  // namespace cli
