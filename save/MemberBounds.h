#pragma once
#include <cstdint>
#include <string_view>

#include "save/ExperienceCurve.h"
#include "save/MemberSlot.h"
#include "save/PartyRecord.h"
#include "save/StatFormula.h"

// What the game produces for each number of a member: the one table that
// the edits check, the findings read and the editor window's commit applies.
namespace save {

struct MemberBound {
    enum class Where { Anywhere, Party, Stored };  // Stored: a box or the Day Care
    std::string_view field;  // the export's key within the member
    Where where;
    uint32_t (*value)(const PartyRecord&);
    uint32_t least, most;

    constexpr bool AppliesTo(MemberPlace place) const {
        return where == Where::Anywhere || (where == Where::Party) == (place == MemberPlace::Party);
    }
};

using W = MemberBound::Where;
inline constexpr MemberBound kMemberBounds[] = {
    //  field           where       value                                                     least  most
    {"level",           W::Party,   [](const PartyRecord& r) -> uint32_t { return r.level; },    1, kMostLevel},
    {"level",           W::Stored,  [](const PartyRecord& r) -> uint32_t { return r.boxLevel; }, 1, kMostLevel},
    {"stats.hp",        W::Party,   [](const PartyRecord& r) -> uint32_t { return r.maxHp; },    1, kMostStat},
    {"stats.attack",    W::Party,   [](const PartyRecord& r) -> uint32_t { return r.attack; },   1, kMostStat},
    // The game quarters both when a stat passes 255, and divides by them.
    {"stats.defense",   W::Party,   [](const PartyRecord& r) -> uint32_t { return r.defense; },  4, kMostStat},
    {"stats.speed",     W::Party,   [](const PartyRecord& r) -> uint32_t { return r.speed; },    1, kMostStat},
    {"stats.special",   W::Party,   [](const PartyRecord& r) -> uint32_t { return r.special; },  4, kMostStat},
    {"dvs.attack",      W::Anywhere, [](const PartyRecord& r) -> uint32_t { return r.dvs.attack; },  0, kMostDv},
    {"dvs.defense",     W::Anywhere, [](const PartyRecord& r) -> uint32_t { return r.dvs.defense; }, 0, kMostDv},
    {"dvs.speed",       W::Anywhere, [](const PartyRecord& r) -> uint32_t { return r.dvs.speed; },   0, kMostDv},
    {"dvs.special",     W::Anywhere, [](const PartyRecord& r) -> uint32_t { return r.dvs.special; }, 0, kMostDv},
    {"ot_id",           W::Anywhere, [](const PartyRecord& r) -> uint32_t { return r.otId; },        0, 65535},
};

// The bound of field where place keeps it; fields not in the table have none.
consteval const MemberBound& BoundOf(std::string_view field, MemberPlace place = MemberPlace::Party) {
    for (const MemberBound& b : kMemberBounds)
        if (b.field == field && b.AppliesTo(place)) return b;
    throw "no bound for this field";  // fails the build
}

}  // namespace save
