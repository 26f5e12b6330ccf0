#pragma once
#include <optional>
#include <string>

#include "json/JsonValues.h"
#include "json/JsonWriter.h"
#include "save/SaveDocument.h"

// The whole save as one JSON document, keys in a fixed order so that two
// exports compare line by line with diff, its names in the save's language. docs/quorvane-save-format.md
// describes it and docs/quorvane-save.schema.json holds it to its shape.
namespace savejson {

constexpr const char* kFormat = "quorvane-save/1";

// The game a save is of as its user named it: red, blue or yellow, or none
// where the bytes are left to tell.
using GameNamed = std::optional<std::string>;

// "red", "blue", "red/blue" (the bytes cannot tell the two apart), "yellow",
// or null when the bytes cannot tell Yellow either and none is named.
Json GameJson(const save::SaveDocument& document, const GameNamed& named);

// The whole save, or only the regions only names (the others left out, a
// box not named null in its list), into out.
void WriteSaveJson(JsonWriter& out, const save::SaveDocument& document, const GameNamed& named,
                   const save::Regions& only = save::Regions::All());
// The same as a Json.
Json SaveJson(const save::SaveDocument& document, const GameNamed& named, const save::Regions& only = save::Regions::All());

}  // namespace savejson
