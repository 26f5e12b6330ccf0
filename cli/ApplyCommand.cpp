// `quorvane-save apply SAVE FILE.json|- [--dry-run]`
#include <memory>

#include "cli/Commands.h"
#include "cli/EditRun.h"
#include "cli/BadInput.h"
#include "cli/FileDescription.h"
#include "cli/JsonParse.h"
#include "cli/JsonRefusals.h"
#include "cli/NearestKey.h"
#include "cli/StandardStreams.h"
#include "file/BoundedFileRead.h"

namespace cli {

namespace {

// A whole export is about 90 KiB; a document many times that is no edit of a save.
constexpr size_t kLargestDocument = 4 * 1024 * 1024;

// What a document that could not be read whole is refused for: a pipe
// (standard input, <(...)) by what it gave, a file by what it is.
std::string WhyUnread(const std::string& given, const std::string& path, const file::FileReadResult& read) {
    // WrongSize means more than kLargestDocument was there to read; a pipe cannot give its size in
    // advance, so it is worded by what came through, and a file by its own size.
    if (read.status == file::FileReadStatus::WrongSize) {
        const std::string gave = read.type == file::FileType::Pipe ? "more came through the pipe"
                                                                   : "this file is " + SizeText(read.size);
        return "a JSON document of at most " + SizeText(kLargestDocument) + " (" + gave + ")";
    }
    // Any other failure on a pipe is worded as an empty pipe, since a pipe has no path to say more
    // about.
    if (read.type == file::FileType::Pipe)
        return "a JSON document piped in (the pipe had no writer, or its writer wrote nothing)";
    // Standard input that turns out to be a terminal gets its own hint, so a player is told to
    // pipe the document in or name its file.
    if (IsStandardStream(given) && read.type == file::FileType::Device)
        return "a JSON document on standard input (it is a terminal: pipe the document in, or name its file)";
    // Otherwise it is the path's own reason it cannot be opened, where UnopenableFile finds one,
    // and a general wording where it does not.
    return UnopenableFile(path).value_or("a file this program can read whole");
}

Json ReadEdits(const std::string& given) {
    const std::string path = PathToRead(given);
    // Pipes are read as well as files (PipeReading::Read), so "-" and process substitutions are
    // taken alike, each up to kLargestDocument bytes.
    const file::FileReadResult read = file::ReadBoundedFile(path, 0, kLargestDocument, file::PipeReading::Read);
    if (read.status != file::FileReadStatus::Ok) throw BadInput{"FILE", given, WhyUnread(given, path, read), ExitStatus::Unreadable};
    // The text is a view over read.bytes, so it is only valid while read lives, which covers the
    // whole parse.
    const std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
    try {
        return ParseJson(text, "");
    } catch (const NotJson& notJson) {
        // A file of another kind (a save given in its place) is named as what it is.
        const FileKind kind = KindOfFile(path);
        // A file of unknown kind, or one seen as JSON, keeps the parser's reason; any other known
        // kind, such as a save given in its place, is named as what it is.
        const bool otherKind = kind != FileKind::Unknown && kind != FileKind::JsonDocument;
        throw BadInput{"FILE", given, "a JSON document (" + (otherKind ? WhatTheFileIs(path) : notJson.why) + ")",
                       ExitStatus::Unreadable};
    }
}

ExitStatus RunApply(const std::string& savePath, const std::string& editsPath, const Answering& answering, const SaveOptions& options) {
    // The edits are read and parsed before the save is opened, so a bad document is refused before
    // the save is touched.
    const Json edits = ReadEdits(editsPath);
    // A dry run opens the save for reading only; only a real apply asks to write it.
    SaveFile save = OpenSave(savePath, options, answering.dryRun ? Access::Read : Access::Write);
    try {
        return RunEdits(save, edits, answering);
    } catch (const UnknownKey& unknown) {
        // A key no save has becomes a BadInput that offers the nearest known key, drawn from the
        // parts of the key that were recognised and from this save's keys.
        throw BadInput{unknown.key, unknown.value, "a known key (nearest: " + NearestKey(unknown.key, KnownParts(unknown), KeysOf(save)) + ")"};
    }
}

struct ApplyGiven {
    std::string savePath;
    std::string editsPath;
    Answering answering;
};

CommandRun DeclareApply(CLI::App& apply) {
    // Shared, so that the returned run keeps the bound fields alive after DeclareApply returns;
    // parsing fills them before the run is called.
    const auto given = std::make_shared<ApplyGiven>();
    Describe(apply,
             "Puts a JSON document into the save: any of the export's keys, with the forms set takes (see "
             "quorvane-save set --help); a member given over one changes the keys it gives, an empty slot takes a new "
             "member from its species and level, null empties a slot; where its values disagree with what the game "
             "derives from others it gives (an export edited in one place), the game's rule decides, and each value "
             "not taken is said; its \"language\" (an export's is its save's) names the games whose names it gives",
             "quorvane-save apply red.sav changes.json --dry-run");
    SaveArgument(apply, given->savePath);
    Required(apply, "FILE", given->editsPath, "The JSON document; - reads it from standard input");
    AnsweringFlags(apply, given->answering);
    return [given](const SaveOptions& options) { return RunApply(given->savePath, given->editsPath, given->answering, options); };
}

}  // namespace

// constinit fixes the command at compile time, so it exists before any dynamic initialisation that
// looks it up.
constinit const Command kApplyCommand{"apply", DeclareApply};

}  // namespace cli
