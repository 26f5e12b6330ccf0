#pragma once
#include <string>
#include <vector>

#include "cli/JsonValues.h"

// What an edit changed, one line a key in the keys `set` takes:
// "party.2.level: 5 -> 50", "bag.POTION: 5 -> 10", "party.3: (none) -> PIKACHU "SPARKY" level 12"; a member taken out of
// a list is one line, naming it.
namespace cli {

// A member as a change names it: PIKACHU "SPARKY" level 12.
std::string MemberSummary(const Json& member);

// The lines between two exports of the same save, in the document's order.
std::vector<std::string> ChangesBetween(Json before, Json after);

}  // namespace cli
