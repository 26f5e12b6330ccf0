#pragma once
#include <string>

#include "cli/JsonValues.h"
#include "save/EditFollowUp.h"
#include "save/Member.h"
#include "save/MemberRules.h"

// One member as the JSON document has it: species, names, numbers, status,
// moves, DVs, stat experience, stats (party only) and catch rate.
namespace cli {

Json MemberJson(const save::Member& member, save::MemberPlace place);

struct MemberPatch {
    save::Member member;  // before, with each value the patch gives put in
    save::GivenFields given;
};

// Reads patch (any of a member's keys) over before. whole asks for every
// key, as an empty slot needs a member in full. Refuses, naming key.field,
// a key no member has, and a value not of its key's kind.
MemberPatch ReadMemberPatch(const Json& patch, const save::Member& before, bool whole, save::MemberPlace place,
                            const std::string& key, ValueReader& reader);

}  // namespace cli
