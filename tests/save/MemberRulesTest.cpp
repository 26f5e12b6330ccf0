#include "save/MemberRules.h"

#include <gtest/gtest.h>

namespace {

using save::MemberPlace;

// BULBASAUR with DVs and stat experience 0: the formula gives it
// 19, 9, 9, 9, 11 at level 5.
save::Member Bulbasaur(uint8_t level, uint8_t boxLevel) {
    save::Member m;
    m.record.species = 0x99;
    m.record.level = level;
    m.record.boxLevel = boxLevel;
    return m;
}

// The level the formula is given is the one the place keeps.
TEST(FormulaStats, AreTheFormulasAtTheLevelThePlaceKeepsOrNone) {
    const save::StatValues atFive{19, 9, 9, 9, 11};
    save::Member noSpecies = Bulbasaur(5, 5);
    noSpecies.record.species = 0;
    struct Case {
        const char* name;
        save::Member member;
        MemberPlace place;
        std::optional<save::StatValues> stats;
    } cases[] = {
        {"the party's level", Bulbasaur(5, 70), MemberPlace::Party, atFive},
        {"a box's level", Bulbasaur(70, 5), MemberPlace::Box, atFive},
        {"the Day Care's level", Bulbasaur(0, 5), MemberPlace::Daycare, atFive},
        {"level 0", Bulbasaur(0, 5), MemberPlace::Party, std::nullopt},
        {"level 101", Bulbasaur(5, 101), MemberPlace::Box, std::nullopt},
        {"no species", noSpecies, MemberPlace::Party, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(save::FormulaStats(c.member, c.place), c.stats) << c.name;
}

}  // namespace
