#include "save/EditFollowUp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using save::Member;
using save::MemberPlace;

// BULBASAUR at level 5 as the game makes it: experience 135, DVs and stat
// experience 0, the formula's stats, TACKLE with one PP Up and 20 PP spent.
Member Bulbasaur() {
    Member m;
    save::PartyRecord& r = m.record;
    m.listedSpecies = r.species = 0x99;
    r.type1 = 0x16, r.type2 = 0x03;
    r.catchRate = 45;
    r.level = r.boxLevel = 5;
    r.experience = 135;
    r.currentHp = 15, r.maxHp = 19, r.attack = 9, r.defense = 9, r.speed = 9, r.special = 11;
    r.moves = {33, 45, 0, 0};  // TACKLE, GROWL
    r.pp = {save::PpByte(22, 1), 40, 0, 0};
    return m;
}

struct FollowUpCase {
    const char* name;
    std::function<void(Member&)> edit;
    MemberPlace place;
    std::function<void(Member&)> follows;  // what the game derives, put into the edited member
};

TEST(FollowTheGame, EachChangeTakesWhatTheGameDerivesFromIt) {
    const FollowUpCase cases[] = {
        {"level alone: least experience, stats by the formula, HP up by the max HP's gain",
         [](Member& m) { m.record.level = 10; }, MemberPlace::Party,
         [](Member& m) {
             m.record.experience = 560;
             m.record.maxHp = 29, m.record.attack = 14, m.record.defense = 14, m.record.speed = 14, m.record.special = 18;
             m.record.currentHp = 25;
         }},
        {"level with its experience given", [](Member& m) { m.record.level = 10, m.record.experience = 600; },
         MemberPlace::Party,
         [](Member& m) {
             m.record.maxHp = 29, m.record.attack = 14, m.record.defense = 14, m.record.speed = 14, m.record.special = 18;
             m.record.currentHp = 25;
         }},
        {"level with stats and HP given", [](Member& m) { m.record.level = 10, m.record.attack = 50, m.record.currentHp = 3; },
         MemberPlace::Party, [](Member& m) { m.record.experience = 560; }},
        {"experience alone: the level it gives", [](Member& m) { m.record.experience = 600; }, MemberPlace::Party,
         [](Member& m) {
             m.record.level = 10;
             m.record.maxHp = 29, m.record.attack = 14, m.record.defense = 14, m.record.speed = 14, m.record.special = 18;
             m.record.currentHp = 25;
         }},
        {"a DV: stats by the formula", [](Member& m) { m.record.dvs.special = 15; }, MemberPlace::Party,
         [](Member& m) { m.record.special = 13; }},  // the HP DV's new bit 0 adds nothing at level 5
        {"a new move: full PP and no PP Up", [](Member& m) { m.record.moves[0] = 57; }, MemberPlace::Party,
         [](Member& m) { m.record.pp[0] = 15; }},
        {"a new move with its PP given", [](Member& m) { m.record.moves[1] = 57, m.record.pp[1] = save::PpByte(3, 2); },
         MemberPlace::Party, [](Member&) {}},
        {"an emptied first move: the others move up", [](Member& m) { m.record.moves[0] = 0; }, MemberPlace::Party,
         [](Member& m) { m.record.moves = {45, 0, 0, 0}, m.record.pp = {40, 0, 0, 0}; }},
        {"another species: its types, its list byte, its stats; experience that gives the level kept",
         [](Member& m) { m.record.species = 0x54; }, MemberPlace::Party,
         [](Member& m) {
             m.listedSpecies = 0x54;
             m.record.type1 = m.record.type2 = 0x17;
             m.record.maxHp = 18, m.record.attack = 10, m.record.defense = 8, m.record.speed = 14, m.record.special = 10;
             m.record.currentHp = 14;
         }},
        {"another species with types given: the types as given", [](Member& m) { m.record.species = 0x54, m.record.type1 = 0x00; },
         MemberPlace::Party,
         [](Member& m) {
             m.listedSpecies = 0x54;
             m.record.maxHp = 18, m.record.attack = 10, m.record.defense = 8, m.record.speed = 14, m.record.special = 10;
             m.record.currentHp = 14;
         }},
        {"a box member's level: its experience, no stats, HP up by the formula's max HP's gain",
         [](Member& m) { m.record.boxLevel = 10; }, MemberPlace::Box,
         [](Member& m) { m.record.experience = 560, m.record.currentHp = 25; }},
        {"a box member's level lowered: HP down by as much, within the new maximum",
         [](Member& m) { m.record.boxLevel = 2; }, MemberPlace::Box,
         [](Member& m) { m.record.experience = 9, m.record.currentHp = 9; }},
        {"a level out of range: left for the checks", [](Member& m) { m.record.level = 101; }, MemberPlace::Party,
         [](Member&) {}},
        {"a nickname: nothing follows", [](Member& m) { m.nickname[0] = 0x81; }, MemberPlace::Party, [](Member&) {}},
    };
    for (const FollowUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Member before = Bulbasaur();
        Member edited = before;
        c.edit(edited);
        Member expected = edited;
        c.follows(expected);
        EXPECT_EQ(save::FollowTheGame(before, edited, c.place), expected);
    }
}

}  // namespace
