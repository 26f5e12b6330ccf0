#include "save/LevelExperienceAgreement.h"

#include <gtest/gtest.h>

namespace {

using save::MemberEntries;

// A member as shown, of a species with a known growth rate.
MemberEntries Shown(uint8_t dex, const char* level, const char* experience) {
    MemberEntries e;
    e.dex = dex;
    e.level = level;
    e.experience = experience;
    return e;
}

constexpr uint8_t kPikachu = 25;     // medium fast
constexpr uint8_t kBulbasaur = 1;    // medium slow
constexpr uint8_t kClefairy = 35;    // fast
constexpr uint8_t kMagikarp = 129;   // slow

struct Case {
    const char* name;
    MemberEntries shown;
    const char* level;        // as typed, or as shown
    const char* experience;
    std::optional<uint8_t> dex;
    const char* agreedLevel;
    const char* agreedExperience;
};

TEST(AgreeLevelAndExperience, TheEntryNotTypedFollowsTheOneTyped) {
    const Case cases[] = {
        // The level typed: the least experience of that level ...
        {"level typed, medium fast", Shown(kPikachu, "5", "125"), "50", "125", kPikachu, "50", "125000"},
        {"level typed, medium slow", Shown(kBulbasaur, "5", "135"), "50", "135", kBulbasaur, "50", "117360"},
        {"level typed, fast", Shown(kClefairy, "5", "100"), "50", "100", kClefairy, "50", "100000"},
        {"level typed, slow", Shown(kMagikarp, "5", "156"), "100", "156", kMagikarp, "100", "1250000"},
        {"level 1 typed: the least the commit takes", Shown(kPikachu, "5", "125"), "1", "125", kPikachu, "1", "1"},
        // ... unless the experience shown gives it already.
        {"level typed that the experience gives", Shown(kPikachu, "5", "130000"), "50", "130000", kPikachu, "50", "130000"},
        {"level typed below the experience's", Shown(kPikachu, "60", "216000"), "59", "216000", kPikachu, "59", "205379"},
        // The experience typed: the level it gives.
        {"experience typed right below a level", Shown(kPikachu, "5", "125"), "5", "124999", kPikachu, "49", "124999"},
        {"experience typed at a level's least", Shown(kPikachu, "5", "125"), "5", "125000", kPikachu, "50", "125000"},
        {"experience typed below level 2", Shown(kBulbasaur, "5", "135"), "5", "8", kBulbasaur, "1", "8"},
        {"experience typed past level 100", Shown(kMagikarp, "5", "156"), "5", "9999999", kMagikarp, "100", "9999999"},
        // Both typed, or neither: as they stand.
        {"both typed", Shown(kPikachu, "5", "125"), "50", "7", kPikachu, "50", "7"},
        {"neither typed", Shown(kPikachu, "50", "7"), "50", "7", kPikachu, "50", "7"},
        // Another species: its curve, for the level shown.
        {"species changed, experience too low for it", Shown(kClefairy, "50", "100000"), "50", "100000", kMagikarp,
         "50", "156250"},
        {"species changed, experience still right", Shown(kBulbasaur, "50", "125000"), "50", "125000", kPikachu,
         "50", "125000"},
        {"species changed and level typed", Shown(kClefairy, "50", "100000"), "10", "100000", kMagikarp, "10", "1250"},
        // Nothing to go by.
        {"no species", Shown(kPikachu, "5", "125"), "50", "125", std::nullopt, "50", "125"},
        {"level typed out of range", Shown(kPikachu, "5", "125"), "101", "125", kPikachu, "101", "125"},
        {"experience typed out of range", Shown(kPikachu, "5", "125"), "5", "0", kPikachu, "5", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemberEntries entered = c.shown;
        entered.level = c.level;
        entered.experience = c.experience;
        entered.dex = c.dex;
        const MemberEntries agreed = save::AgreeLevelAndExperience(entered, c.shown);
        EXPECT_EQ(agreed.level, c.agreedLevel);
        EXPECT_EQ(agreed.experience, c.agreedExperience);
    }
}

}  // namespace
