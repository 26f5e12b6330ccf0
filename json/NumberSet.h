#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "json/JsonValues.h"

// A set of the numbers 1..most as a player types one: "all", "none", or
// numbers and ranges between commas ("1-10,25"). A list gives the parts one
// an entry, as numbers or as that text; a part that is no number may be a
// name (the badges' BOULDER), which named turns into its number.
namespace savejson {

// The numbers value names, each once, in order. Refuses (BadValue naming
// key, with allowed) a part that is none of these, or a number past 1..most.
// named returns none for a name it does not know, or throws a refusal of
// its own (with the nearest name).
std::vector<uint32_t> NumbersOfSet(const Json& value, const std::string& key, uint32_t most, const std::string& allowed,
                                   const std::function<std::optional<uint32_t>(const std::string&)>& named = {});

}  // namespace savejson
