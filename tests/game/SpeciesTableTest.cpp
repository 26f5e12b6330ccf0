/*
 * Holds the base stats and catch rates of kSpecies to the games' table, and Yellow's catch rates
 * to Red and Blue's. Whole columns are checked by two sums, known rows by their values, and Yellow
 * by counting the rates that differ.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game/SpeciesTable.h"
#include "game/YellowCatchRates.h"

namespace {

using namespace game;

// The column sums of the games' base-stat table, plain and with each row
// weighted by its dex number: a value mistyped, or typed on the wrong line,
// moves one of them.
TEST(SpeciesTable, BaseStatAndCatchRateColumnsAddUpAsInTheGamesTable) {
    // Each column has an accessor and two expected sums. A value moved to another row keeps the
    // plain sum but changes the dex-weighted one, and a mistyped value changes both.
    struct Column { const char* name; uint8_t (*of)(const Species&); long sum; long dexWeightedSum; } columns[] = {
        {"HP", [](const Species& s) { return s.base.hp; }, 9696, 775230},
        {"Attack", [](const Species& s) { return s.base.attack; }, 10905, 875933},
        {"Defense", [](const Species& s) { return s.base.defense; }, 10292, 840245},
        {"Speed", [](const Species& s) { return s.base.speed; }, 10389, 813846},
        {"Special", [](const Species& s) { return s.base.special; }, 10457, 857828},
        {"catch rate", [](const Species& s) { return s.catchRate; }, 15997, 1057705}};
    for (const Column& c : columns) {
        long sum = 0, dexWeighted = 0;
        for (const Species& s : kSpecies) {
            sum += c.of(s);
            dexWeighted += long(s.dex) * c.of(s);
        }
        EXPECT_EQ(sum, c.sum) << c.name;
        EXPECT_EQ(dexWeighted, c.dexWeightedSum) << c.name;
    }
}

TEST(SpeciesTable, KnownBaseStatsAndCatchRates) {
    struct Case { uint8_t dex; uint8_t hp, attack, defense, speed, special, catchRate; } cases[] = {
        {1, 45, 49, 49, 45, 65, 45},          // BULBASAUR
        {95, 35, 45, 160, 70, 30, 45},        // ONIX
        {113, 250, 5, 5, 50, 105, 30},        // CHANSEY
        {144, 90, 85, 100, 85, 125, 3},       // ARTICUNO
        {150, 106, 110, 90, 130, 154, 3},     // MEWTWO
        {151, 100, 100, 100, 100, 100, 45}};  // MEW
    for (const Case& c : cases) {
        // kSpecies is indexed by dex - 1, so its rows must be in dex order.
        const Species& s = kSpecies[c.dex - 1];
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.base.hp, c.hp);
        EXPECT_EQ(s.base.attack, c.attack);
        EXPECT_EQ(s.base.defense, c.defense);
        EXPECT_EQ(s.base.speed, c.speed);
        EXPECT_EQ(s.base.special, c.special);
        EXPECT_EQ(s.catchRate, c.catchRate);
    }
}

TEST(YellowCatchRates, OnlyDragonairAndDragoniteDifferFromRedAndBlue) {
    EXPECT_EQ(YellowCatchRate(148), 27);
    EXPECT_EQ(YellowCatchRate(149), 9);
    // Red and Blue give both 45, while Yellow gives 27 and 9.
    EXPECT_EQ(kSpecies[148 - 1].catchRate, 45);
    EXPECT_EQ(kSpecies[149 - 1].catchRate, 45);
    EXPECT_EQ(YellowCatchRate(147), 45);  // DRATINI
    EXPECT_EQ(YellowCatchRate(25), 190);  // PIKACHU
    int differing = 0;
    // Counting over all 151 species means a third differing rate fails the test, not only a change
    // to the two named.
    for (int dex = 1; dex <= 151; ++dex) differing += YellowCatchRate(uint8_t(dex)) != kSpecies[dex - 1].catchRate;
    EXPECT_EQ(differing, 2);
    // A byte that is no dex number, 0 or above 151, gives a rate of 0.
    for (uint8_t none : {0, 152, 255}) EXPECT_EQ(YellowCatchRate(none), 0) << int(none);
}

}  // namespace
