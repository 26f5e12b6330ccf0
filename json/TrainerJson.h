#pragma once
#include <string>

#include "json/JsonValues.h"
#include "json/JsonWriter.h"
#include "json/NameReading.h"
#include "save/SaveLayout.h"
#include "save/Trainer.h"

// The trainer as the JSON document has it: names, ID, money and coins as
// numbers, badges by name, the options by name and the play time.
namespace savejson {

// Its names in the letters of the games of language.
void WriteTrainerJson(JsonWriter& out, const save::Trainer& trainer, game::Language language);

// The badges' names, bit 0 first.
const std::vector<std::string>& BadgeNames();

// Reads patch (any of the trainer's keys) over before; names as long as the
// naming screen of layout's games takes them, in the letters of the save's.
save::Trainer ReadTrainerPatch(const Json& patch, const save::Trainer& before, const save::SaveLayout& layout,
                               ValueReader& reader, const NameReading& names);

}  // namespace savejson
