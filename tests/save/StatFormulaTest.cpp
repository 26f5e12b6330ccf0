#include "save/StatFormula.h"

#include <gtest/gtest.h>

namespace {

TEST(StatFormula, BonusIsTheRoundedUpRootOverFour) {
    struct Case { uint16_t statExp; uint8_t bonus; } cases[] = {
        {0, 0}, {9, 0}, {10, 1}, {49, 1}, {50, 2}, {121, 2}, {122, 3}, {225, 3},
        {59049, 60}, {59050, 61}, {61009, 61}, {61010, 62}, {63001, 62}, {63002, 63}, {65535, 63}};
    for (auto c : cases) EXPECT_EQ(save::StatExpBonus(c.statExp), c.bonus) << c.statExp;
}

// The game counts the root up, one at a time, to 255 at most.
TEST(StatFormula, BonusIsTheGamesCountedRootForEveryStatExperience) {
    for (uint32_t statExp = 0; statExp <= 65535; ++statExp) {
        uint32_t root = 1;
        while (root < 255 && root * root < statExp) ++root;
        ASSERT_EQ(save::StatExpBonus(uint16_t(statExp)), root / 4) << statExp;
    }
}

TEST(StatFormula, StatsOfKnownMembers) {
    const save::StatValues none{}, full{65535, 65535, 65535, 65535, 65535};
    struct Case { const char* name; uint8_t dex; save::Dvs dvs; save::StatValues statExp; uint8_t level; save::StatValues stats; } cases[] = {
        {"BULBASAUR at 5, nothing earned", 1, {0, 0, 0, 0}, none, 5, {19, 9, 9, 9, 11}},
        // The highest any species reaches: CHANSEY's HP.
        {"CHANSEY at 100, all maxed", 113, {15, 15, 15, 15}, full, 100, {703, 108, 108, 198, 308}},
        {"MEWTWO at 100, all maxed", 150, {15, 15, 15, 15}, full, 100, {415, 318, 278, 358, 406}},
        // The HP DV is made of the four DVs' low bits: 1010 here.
        {"PIKACHU at 50, odd DVs", 25, {15, 14, 13, 12}, none, 50, {105, 75, 49, 108, 67}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(save::StatsByFormula(c.dex, c.dvs, c.statExp, c.level), c.stats) << c.name;
}

}  // namespace
