// The Day Care as the game's Day Care takes a member in and gives it back,
// each expected member worked out by hand from the game's rules.
#include "save/DaycareTransfer.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kBulbasaur = 0x99;
constexpr uint8_t kTackle = 33, kGrowl = 45, kVineWhip = 22, kLeechSeed = 73, kPoisonPowder = 77, kSurf = 57,
                  kFlash = 148;

// A BULBASAUR left in the Day Care at level 5 (DVs and stat experience 0),
// poisoned and hurt, knowing TACKLE with PP spent and GROWL with a PP Up,
// that has gained experience there.
save::Member LeftAtFive(uint32_t experience) {
    save::Member m;
    save::PartyRecord& r = m.record;
    r.species = kBulbasaur;
    r.boxLevel = 5;
    r.currentHp = 7;
    r.status = 0x08;
    r.type1 = 0x16, r.type2 = 0x03;
    r.catchRate = 45;
    r.moves = {kTackle, kGrowl, 0, 0};
    r.pp = {20, 0x40 | 38, 0, 0};
    r.otId = 4660;
    r.experience = experience;
    return m;
}

// Grown to level 22 on 8000 experience (medium slow: level 22 needs 7577,
// level 23 8825), it learns LEECH SEED (7), VINE WHIP (13) and
// POISONPOWDER (20); the fifth move pushes out TACKLE, GROWL keeps its PP
// byte. Stats for level 22: HP 90*22/100 + 32 = 51, Attack and Defense
// 98*22/100 + 5 = 26, Speed 90*22/100 + 5 = 24, Special 130*22/100 + 5 = 33.
TEST(TakenFromDaycare, GrowsLearnsTheMovesOfTheLevelsGrownAndIsHealedAsTheGameGivesItBack) {
    save::Member expected = LeftAtFive(8000);
    save::PartyRecord& r = expected.record;
    r.level = 22, r.boxLevel = 22;
    r.maxHp = 51, r.attack = 26, r.defense = 26, r.speed = 24, r.special = 33;
    r.currentHp = 51;
    r.moves = {kGrowl, kLeechSeed, kVineWhip, kPoisonPowder};
    r.pp = {0x40 | 38, 10, 10, 35};
    EXPECT_EQ(save::TakenFromDaycare(LeftAtFive(8000), save::Edition::RedBlue), expected);
}

// Experience past level 100's is cut to it (medium slow: 1059860), and the
// member comes back at level 100 with every move up to it walked through.
TEST(TakenFromDaycare, ExperiencePastLevel100sIsCutToIt) {
    const save::Member out = save::TakenFromDaycare(LeftAtFive(5000000), save::Edition::RedBlue);
    EXPECT_EQ(out.record.experience, 1059860u);
    EXPECT_EQ(out.record.level, 100);
    EXPECT_EQ(out.record.boxLevel, 100);
    EXPECT_EQ(out.record.currentHp, out.record.maxHp);
    EXPECT_EQ(out.record.maxHp, 200);  // 90 + 100 + 10
}

// A member that did not grow comes back as it was left, healed, with its stats.
TEST(TakenFromDaycare, AMemberThatDidNotGrowLearnsNothing) {
    const save::Member out = save::TakenFromDaycare(LeftAtFive(135), save::Edition::RedBlue);
    EXPECT_EQ(out.record.level, 5);
    EXPECT_EQ(out.record.moves, (std::array<uint8_t, 4>{kTackle, kGrowl, 0, 0}));
    EXPECT_EQ(out.record.pp, (std::array<uint8_t, 4>{20, 0x40 | 38, 0, 0}));
    EXPECT_EQ(out.record.currentHp, 19);  // 90*5/100 + 15
}

TEST(HmMoveSlot, IsTheFirstSlotHoldingAnHmsMove) {
    save::Member m = LeftAtFive(135);
    EXPECT_FALSE(save::HmMoveSlot(m));
    m.record.moves = {kTackle, kSurf, kFlash, 0};
    EXPECT_EQ(save::HmMoveSlot(m), 1u);
    m.record.moves = {kFlash, 0, 0, 0};
    EXPECT_EQ(save::HmMoveSlot(m), 0u);
}

}  // namespace
