#pragma once
#include <nlohmann/json.hpp>

#include <string>

#include "save/Refusal.h"

// What a verb answers the page, as JSON (web/src/model.d.ts, Verdict): taken,
// and whether the save changed; or refused, with the refusal as the model
// gives it.
namespace web {

using Json = nlohmann::ordered_json;

Json Taken(bool changed);
Json Refused(const save::Refusal& refusal);
Json VerdictOf(const save::EditVerdict& verdict, bool changed);
// A value the binding could not read, named as the page gave it (a place
// key of no slot, an order of no name): the model never saw it.
Json BadValue(const std::string& field, const std::string& value, const std::string& allowed);

}  // namespace web
