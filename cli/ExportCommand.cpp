// `quorvane-save export SAVE... [-o FILE|FOLDER]`
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/BadInput.h"
#include "cli/EachSave.h"
#include "cli/SaveFile.h"
#include "cli/StandardStreams.h"
#include "json/JsonTextWriter.h"
#include "json/SaveJson.h"

namespace cli {

using savejson::JsonTextWriter;

namespace {

// The document of the save at savePath into out (standard output or a file).
ExitStatus ExportInto(const std::string& savePath, const std::string& out, const SaveOptions& options) {
    JsonTextWriter document;
    // OpenSave throws for a save it refuses before out is opened, so a refused save leaves any
    // existing output file untouched.
    const SaveFile save = OpenSave(savePath, options);
    savejson::WriteSaveJson(document, save.document, options.game);
    // With no -o, RunExport passes "-", so a single save's document goes to standard output.
    if (IsStandardStream(out)) {
        std::cout << document.Written() << '\n';
        return ExitStatus::Done;
    }
    // The document is already whole in memory here, and trunc replaces any existing file entirely.
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << document.Written() << '\n';
    // Closing before the check folds a failed open, write or flush into one refusal with status
    // Failed.
    file.close();
    if (!file) throw BadInput{"FILE", out, "a file this program may write", ExitStatus::Failed};
    return ExitStatus::Done;
}

// red.sav's document in folder: folder/red.json.
std::string DocumentIn(const std::string& folder, const std::string& savePath) {
    // Only the save's file name is kept, so saves/old/red.sav into out/ gives out/red.json.
    return (std::filesystem::path(folder) / std::filesystem::path(savePath).filename().replace_extension(".json")).string();
}

ExitStatus RunExport(const std::vector<std::string>& savePaths, const std::optional<std::string>& output,
                     const SaveOptions& options) {
    // A folder counts only if it already exists; any other -o path is taken as one file.
    const bool intoFolder = output && std::filesystem::is_directory(*output);
    // Several saves into one file or onto standard output are refused before any save is read, as
    // a usage error.
    if (savePaths.size() > 1 && !intoFolder)
        throw BadInput{"-o", output.value_or("(none)"),
                       "a folder for the documents of several saves, each named as its save (red.sav's red.json)",
                       ExitStatus::Usage};
    // ForEachSave keeps going past a refused save, and each export opens its own save.
    return ForEachSave(savePaths, [&](const std::string& savePath) {
        return ExportInto(savePath, intoFolder ? DocumentIn(*output, savePath) : output.value_or("-"), options);
    });
}

struct ExportGiven {
    std::vector<std::string> savePaths;
    std::optional<std::string> output;
};

CommandRun DeclareExport(CLI::App& exportCommand) {
    // The parser fills given after DeclareExport returns, and the run lambda reads it later, so
    // both hold the same shared object.
    const auto given = std::make_shared<ExportGiven>();
    Describe(exportCommand,
             "The whole save as one JSON document, keys in a fixed order; several saves into a folder, each as its "
             "name with .json",
             "quorvane-save export red.sav -o red.json    (and: export *.sav -o documents/)");
    SavesArgument(exportCommand, given->savePaths);
    Optional(exportCommand, "-o,--output", given->output,
             "Write the document to FILE rather than to standard output (- is standard output, ./- a file named -); "
             "a folder takes each save's document as its name with .json");
    return [given](const SaveOptions& options) { return RunExport(given->savePaths, given->output, options); };
}

}  // namespace

constinit const Command kExportCommand{"export", DeclareExport};

}  // namespace cli
