/*
 * Checks AgreeLevelAndExperience, which takes the member view's entries as entered and as shown
 * and makes level and experience agree on the species' growth curve. An entry counts as typed when
 * it differs from the shown one. The entry not typed is recomputed from the typed one, and a
 * changed species recomputes experience for the level. Each case gives the shown entries, the
 * typed level, experience and species, and the pair expected back.
 */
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

// Medium fast is n cubed, so level 50 needs 125000 and level 59 needs 205379.
constexpr uint8_t kPikachuDex = 25;    // medium fast
// Medium slow is 6/5 n³ − 15 n² + 100 n − 140: at 50 that is 150000 − 37500 + 5000 − 140 = 117360,
// and level 2 needs 9, so 8 is still level 1.
constexpr uint8_t kBulbasaurDex = 1;   // medium slow
// Fast is four fifths of n cubed, 100000 at level 50.
constexpr uint8_t kClefairyDex = 35;   // fast
// Slow is five quarters of n cubed: 1250 at 10, 156250 at 50, 1250000 at 100.
constexpr uint8_t kMagikarpDex = 129;  // slow

// shown is the view before typing; level, experience and dex replace its entries to make what was
// entered.
struct AgreementCase {
    const char* name;
    MemberEntries shown;
    const char* level;        // as typed, or as shown
    const char* experience;
    std::optional<uint8_t> dex;
    const char* agreedLevel;
    const char* agreedExperience;
};

// With the level typed, experience becomes the least of that level unless it already lies in it:
// 130000 stays at 50, whose range runs to 132650, while 216000 dropped to 59 becomes 205379. Level
// 1 gives 1, not 0. With the experience typed, the level becomes the one reached, so 124999 gives
// 49. No species, level 101 or experience 0 change nothing.
TEST(AgreeLevelAndExperience, TheEntryNotTypedFollowsTheOneTyped) {
    const AgreementCase cases[] = {
        // The level typed: the least experience of that level ...
        {"level typed, medium fast", Shown(kPikachuDex, "5", "125"), "50", "125", kPikachuDex, "50", "125000"},
        {"level typed, medium slow", Shown(kBulbasaurDex, "5", "135"), "50", "135", kBulbasaurDex, "50", "117360"},
        {"level typed, fast", Shown(kClefairyDex, "5", "100"), "50", "100", kClefairyDex, "50", "100000"},
        {"level typed, slow", Shown(kMagikarpDex, "5", "156"), "100", "156", kMagikarpDex, "100", "1250000"},
        {"level 1 typed: the least the commit takes", Shown(kPikachuDex, "5", "125"), "1", "125", kPikachuDex, "1", "1"},
        // ... unless the experience shown gives it already.
        {"level typed that the experience gives", Shown(kPikachuDex, "5", "130000"), "50", "130000", kPikachuDex, "50", "130000"},
        {"level typed below the experience's", Shown(kPikachuDex, "60", "216000"), "59", "216000", kPikachuDex, "59", "205379"},
        // The experience typed: the level it gives.
        {"experience typed right below a level", Shown(kPikachuDex, "5", "125"), "5", "124999", kPikachuDex, "49", "124999"},
        {"experience typed at a level's least", Shown(kPikachuDex, "5", "125"), "5", "125000", kPikachuDex, "50", "125000"},
        {"experience typed below level 2", Shown(kBulbasaurDex, "5", "135"), "5", "8", kBulbasaurDex, "1", "8"},
        {"experience typed past level 100", Shown(kMagikarpDex, "5", "156"), "5", "9999999", kMagikarpDex, "100", "9999999"},
        // Both typed, or neither: as they stand.
        {"both typed", Shown(kPikachuDex, "5", "125"), "50", "7", kPikachuDex, "50", "7"},
        {"neither typed", Shown(kPikachuDex, "50", "7"), "50", "7", kPikachuDex, "50", "7"},
        // Another species: its curve, for the level shown.
        {"species changed, experience too low for it", Shown(kClefairyDex, "50", "100000"), "50", "100000", kMagikarpDex,
         "50", "156250"},
        {"species changed, experience still right", Shown(kBulbasaurDex, "50", "125000"), "50", "125000", kPikachuDex,
         "50", "125000"},
        {"species changed and level typed", Shown(kClefairyDex, "50", "100000"), "10", "100000", kMagikarpDex, "10", "1250"},
        // Nothing to go by.
        {"no species", Shown(kPikachuDex, "5", "125"), "50", "125", std::nullopt, "50", "125"},
        {"level typed out of range", Shown(kPikachuDex, "5", "125"), "101", "125", kPikachuDex, "101", "125"},
        {"experience typed out of range", Shown(kPikachuDex, "5", "125"), "5", "0", kPikachuDex, "5", "0"},
    };
    for (const AgreementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from the shown entries means only level, experience and dex can differ between
        // entered and shown.
        MemberEntries entered = c.shown;
        entered.level = c.level;
        entered.experience = c.experience;
        entered.dex = c.dex;
        const MemberEntries agreed = save::AgreeLevelAndExperience(entered, c.shown);
        // Both entries are compared as text, as the view holds them.
        EXPECT_EQ(agreed.level, c.agreedLevel);
        EXPECT_EQ(agreed.experience, c.agreedExperience);
    }
}

}  // namespace
