#pragma once
#include <optional>
#include <string>

#include "cli/JsonValues.h"
#include "save/SaveDocument.h"

// The save named on the command line: read through the model's load, with
// the game --game names where the bytes cannot tell it, and written back
// through the model's safe write.
namespace cli {

struct SaveFile {
    save::SaveDocument document;
    std::optional<std::string> game;  // red, blue or yellow, as --game gave it
};

// Refused, naming SAVE and the path, unless the load takes the file.
SaveFile OpenSave(const std::string& path, const std::optional<std::string>& game);

// The document's changes into its file; refused when the file changed on
// disk since it was read or cannot be written (it then keeps its old bytes).
void WriteSave(save::SaveDocument& document);

// "red", "blue", "red/blue" (the bytes cannot tell the two apart), "yellow",
// or null when the bytes cannot tell Yellow either and --game was not given.
Json GameJson(const SaveFile& save);

}  // namespace cli
