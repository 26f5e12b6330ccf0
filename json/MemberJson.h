#pragma once
#include <string>

#include "json/JsonValues.h"
#include "json/JsonWriter.h"
#include "json/NameReading.h"
#include "save/EditFollowUp.h"
#include "save/Member.h"
#include "save/MemberBounds.h"
#include "save/SaveLayout.h"

// One member as the JSON document has it: species, its two stored types,
// names, numbers, status, moves, DVs, stat experience, stats (party only)
// and catch rate.
namespace savejson {

// Its species, types and moves as the games of language name them, its
// names in their letters.
void WriteMemberJson(JsonWriter& out, const save::Member& member, save::MemberPlace place, game::Language language);
Json MemberJson(const save::Member& member, save::MemberPlace place, game::Language language);

// A member as an edit document gives it: before with each value of the
// patch put in, the fields the patch names, and whether it gave stats a box
// or the Day Care keeps none of.
struct MemberPatch {
    save::Member member;
    save::GivenFields given;
    bool statsDropped = false;
};

// Before with each value patch (any of a member's keys) gives put in: dvs
// and stat_exp also as one number for all of them. A member given whole to a
// box or the Day Care drops its stats, as the game's PC does. Refuses,
// naming key.field, a key no member has, and a value not of its key's kind;
// names longer than the layout's slots hold, or of letters the save's games
// lack. Species, moves and types are read by their names in names.
MemberPatch ReadMemberPatch(const Json& patch, const save::Member& before, save::MemberPlace place,
                            const save::SaveLayout& layout, const std::string& key, ValueReader& reader,
                            const NameReading& names);

}  // namespace savejson
