#pragma once
#include "cli/JsonValues.h"
#include "cli/JsonWriter.h"
#include "cli/SaveFile.h"

// The whole save as one JSON document, keys in a fixed order so that two
// exports compare line by line with diff, its names in the save's language. docs/quorvane-save-format.md
// describes it and docs/quorvane-save.schema.json holds it to its shape.
namespace cli {

constexpr const char* kFormat = "quorvane-save/1";

// The whole save, or only the regions only names (the others left out, a
// box not named null in its list), into out.
void WriteSaveJson(JsonWriter& out, const SaveFile& save, const save::Regions& only = save::Regions::All());
// The same as a Json.
Json SaveJson(const SaveFile& save, const save::Regions& only = save::Regions::All());

}  // namespace cli
