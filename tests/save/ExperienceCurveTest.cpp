/*
 * Checks the experience curve's three functions against known values and against each other for
 * the four growth rates: LeastExperienceOfLevel at levels 1, 2, 50 and 100, MostExperience as
 * level 100's least, and LevelOfExperience at and one below each of those leasts. A last loop
 * round-trips every level from 1 to 100 through both directions.
 */
#include "save/ExperienceCurve.h"

#include <gtest/gtest.h>

namespace {

using game::GrowthRate;

struct Rate {
    const char* name;
    GrowthRate rate;
    uint32_t level2, level50, level100;
};

// The least experience of levels 2, 50 and 100 at each rate.
const Rate kRates[] = {
    {"medium fast", game::kMediumFast, 8, 125000, 1000000},
    {"medium slow", game::kMediumSlow, 9, 117360, 1059860},
    {"fast", game::kFast, 6, 100000, 800000},
    {"slow", game::kSlow, 10, 156250, 1250000},
};

TEST(ExperienceCurve, LeastExperienceOfLevels) {
    for (const Rate& r : kRates) {
        SCOPED_TRACE(r.name);
        // Level 1 needs no experience at any rate, so 0 is its least.
        EXPECT_EQ(save::LeastExperienceOfLevel(r.rate, 1), 0u);
        EXPECT_EQ(save::LeastExperienceOfLevel(r.rate, 2), r.level2);
        EXPECT_EQ(save::LeastExperienceOfLevel(r.rate, 50), r.level50);
        EXPECT_EQ(save::LeastExperienceOfLevel(r.rate, 100), r.level100);
    }
}

TEST(ExperienceCurve, TheMostExperienceIsLevel100s) {
    for (const Rate& r : kRates) EXPECT_EQ(save::MostExperience(r.rate), r.level100) << r.name;
}

TEST(ExperienceCurve, LevelOfExperienceAtAndRightBelowEachLevelsLeast) {
    for (const Rate& r : kRates) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(save::LevelOfExperience(r.rate, 0), 1);
        EXPECT_EQ(save::LevelOfExperience(r.rate, r.level2 - 1), 1);
        EXPECT_EQ(save::LevelOfExperience(r.rate, r.level2), 2);
        EXPECT_EQ(save::LevelOfExperience(r.rate, r.level50 - 1), 49);
        EXPECT_EQ(save::LevelOfExperience(r.rate, r.level50), 50);
        EXPECT_EQ(save::LevelOfExperience(r.rate, r.level100 - 1), 99);
        EXPECT_EQ(save::LevelOfExperience(r.rate, r.level100), 100);
        // 16777215, the largest value three bytes hold and far past each rate's level-100 least,
        // still reads as level 100 rather than beyond it.
        EXPECT_EQ(save::LevelOfExperience(r.rate, 16777215), 100);
        // Each level's least experience reads back as that level, so no two levels share a least
        // at any rate.
        for (uint8_t level = 1; level <= 100; ++level)
            ASSERT_EQ(save::LevelOfExperience(r.rate, save::LeastExperienceOfLevel(r.rate, level)), level);
    }
}

}  // namespace
