#pragma once
#include <memory>
#include <optional>
#include <string>

#include "cli/BadInput.h"
#include "cli/SharedOptions.h"
#include "file/SaveWrite.h"
#include "file/WriteTurn.h"
#include "json/SaveJson.h"
#include "save/SaveDocument.h"

// The save named on the command line: read through the model's load, with
// the game --game names where the bytes cannot tell it and the language
// --language names (else the one its names suggest, fixed before any edit
// could change them), and written back
// through the model's safe write, with a backup of what it replaces.
namespace cli {

using savejson::Json;

struct SaveFile {
    save::SaveDocument document;
    SaveOptions options;
    // A save opened to be written: its turn, taken before it was read.
    std::unique_ptr<file::WriteTurn> turn = nullptr;
};

// The turn at writing the save at path (file/WriteTurn.h): another Quorvane
// writing it is waited for, said on standard error once it has been waited
// for a second; BadInput (UnsafeToWrite) when it keeps it past the wait.
// Taken before the save is read, so that what is read is what the one
// before wrote, and held until the write has ended.
std::unique_ptr<file::WriteTurn> TakeTurn(const std::string& path);

// BadInput, naming SAVE and the path, unless the load takes the file. A save
// whose last write never finished is loaded with a warning that says where
// the bytes from before it are and how to put them back.
// A command that writes (access Write) takes the save's turn first (see
// TakeTurn), and refuses at once a save whose checksum the game refuses,
// unless --fix-checksum was given; every other command warns of it first.
enum class Access { Read, Write };
SaveFile OpenSave(const std::string& path, const SaveOptions& options, Access access = Access::Read);

// The document's changes into its file. BadInput, with the file as it was,
// when the file changed on disk since it was read, another program has it
// open (unless --force), the backup cannot be made (unless --no-backup) or
// the file cannot be written. A write that could not put the old bytes
// back is no refusal (the file changed): it says so and how to restore
// them. Answers the backup that holds the bytes the file held before;
// empty without one.
std::string WriteSave(SaveFile& save);

// Where a write kept what it replaced, as its line says it: " (before:
// BACKUP)", or nothing without a backup.
std::string KeptText(const std::string& backup);

// The refusal of a write that file::WriteSave answered with result.
void RefuseUnwritten(const std::string& path, const file::SaveWriteResult& result);

// The save's export (json/SaveJson.h), or the regions only names, with the
// game --game names.
Json SaveJson(const SaveFile& save, const save::Regions& only = save::Regions::All());

}  // namespace cli
