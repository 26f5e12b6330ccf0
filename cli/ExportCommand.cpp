// `quorvane-save export SAVE [-o FILE]`
#include <fstream>
#include <iostream>
#include <memory>

#include "cli/Commands.h"
#include "cli/BadInput.h"
#include "cli/JsonTextWriter.h"
#include "cli/SaveJson.h"
#include "cli/StandardStreams.h"

namespace cli {

namespace {

ExitStatus RunExport(const std::string& savePath, const std::optional<std::string>& output, const SaveOptions& options) {
    JsonTextWriter document;
    WriteSaveJson(document, OpenSave(savePath, options));
    if (!output || IsStandardStream(*output)) {
        std::cout << document.Written() << '\n';
        return ExitStatus::Done;
    }
    std::ofstream out(*output, std::ios::binary | std::ios::trunc);
    out << document.Written() << '\n';
    out.close();
    if (!out) throw BadInput{"FILE", *output, "a file this program may write", ExitStatus::Failed};
    return ExitStatus::Done;
}

struct ExportGiven {
    std::string savePath;
    std::optional<std::string> output;
};

CommandRun DeclareExport(CLI::App& exportCommand) {
    const auto given = std::make_shared<ExportGiven>();
    Describe(exportCommand, "The whole save as one JSON document, keys in a fixed order",
             "quorvane-save export red.sav -o red.json");
    SaveArgument(exportCommand, given->savePath);
    Optional(exportCommand, "-o,--output", given->output, "Write the document to FILE rather than to standard output (- is standard output, ./- a file named -)");
    return [given](const SaveOptions& options) { return RunExport(given->savePath, given->output, options); };
}

}  // namespace

constinit const Command kExportCommand{"export", DeclareExport};

}  // namespace cli
