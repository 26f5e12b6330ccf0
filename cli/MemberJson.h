#pragma once
#include <string>

#include "cli/JsonValues.h"
#include "save/Member.h"
#include "save/MemberBounds.h"

// One member as the JSON document has it: species, names, numbers, status,
// moves, DVs, stat experience, stats (party only) and catch rate.
namespace cli {

Json MemberJson(const save::Member& member, save::MemberPlace place);

// Before with each value patch (any of a member's keys) gives put in. whole asks for every
// key, as an empty slot needs a member in full. Refuses, naming key.field,
// a key no member has, and a value not of its key's kind.
save::Member ReadMemberPatch(const Json& patch, const save::Member& before, bool whole, save::MemberPlace place,
                            const std::string& key, ValueReader& reader);

}  // namespace cli
