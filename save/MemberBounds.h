#pragma once
#include <cstdint>
#include <string_view>

#include "save/ExperienceCurve.h"
#include "save/MemberFields.h"
#include "save/MemberSlot.h"
#include "save/PartyRecord.h"
#include "save/StatFormula.h"

// What the game produces for each number of a member: the one table that
// the edits check, the findings read and the editor window's commit applies.
namespace save {

struct MemberBound {
    enum class Where { Anywhere, Party, Stored };  // Stored: a box or the Day Care
    MemberField field;
    Where where;
    uint32_t (*value)(const PartyRecord&);
    uint32_t least, most;

    constexpr bool AppliesTo(MemberPlace place) const {
        return where == Where::Anywhere || (where == Where::Party) == (place == MemberPlace::Party);
    }
};

using W = MemberBound::Where;
inline constexpr MemberBound kMemberBounds[] = {
    // field                  where        value                                                             least, most
    {MemberField::Level,     W::Party,    [](const PartyRecord& r) -> uint32_t { return r.level; },         1, kMostLevel},
    {MemberField::Level,     W::Stored,   [](const PartyRecord& r) -> uint32_t { return r.boxLevel; },      1, kMostLevel},
    {MemberField::MaxHp,     W::Party,    [](const PartyRecord& r) -> uint32_t { return r.maxHp; },         1, kMostStat},
    {MemberField::Attack,    W::Party,    [](const PartyRecord& r) -> uint32_t { return r.attack; },        1, kMostStat},
    // The game quarters both when a stat passes 255, and divides by them.
    {MemberField::Defense,   W::Party,    [](const PartyRecord& r) -> uint32_t { return r.defense; },       4, kMostStat},
    {MemberField::Speed,     W::Party,    [](const PartyRecord& r) -> uint32_t { return r.speed; },         1, kMostStat},
    {MemberField::Special,   W::Party,    [](const PartyRecord& r) -> uint32_t { return r.special; },       4, kMostStat},
    {MemberField::DvAttack,  W::Anywhere, [](const PartyRecord& r) -> uint32_t { return r.dvs.attack; },    0, kMostDv},
    {MemberField::DvDefense, W::Anywhere, [](const PartyRecord& r) -> uint32_t { return r.dvs.defense; },   0, kMostDv},
    {MemberField::DvSpeed,   W::Anywhere, [](const PartyRecord& r) -> uint32_t { return r.dvs.speed; },     0, kMostDv},
    {MemberField::DvSpecial, W::Anywhere, [](const PartyRecord& r) -> uint32_t { return r.dvs.special; },   0, kMostDv},
    {MemberField::OtId,      W::Anywhere, [](const PartyRecord& r) -> uint32_t { return r.otId; },          0, 65535},
};

// The bound of field where place keeps it; fields not in the table have none.
consteval const MemberBound& BoundOf(MemberField field, MemberPlace place = MemberPlace::Party) {
    for (const MemberBound& b : kMemberBounds)
        if (b.field == field && b.AppliesTo(place)) return b;
    throw "no bound for this field";  // fails the build
}

}  // namespace save
