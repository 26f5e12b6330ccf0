/*
 * kDexOfInternal maps an internal species byte to its dex number and kInternalOfDex maps back,
 * with 0 standing for no species. The tests check that the two tables invert each other over all
 * 256 bytes and pin known pairs.
 */
#include <gtest/gtest.h>

#include "game/SpeciesIndex.h"

namespace {

using namespace game;

TEST(SpeciesIndex, InternalIndexAndDexNumberInvertEachOtherOverTheWholeByteRange) {
    int species = 0;
    for (int i = 0; i < 256; ++i) {
        uint8_t dex = kDexOfInternal[i];
        // A zero dex marks a byte no species uses.
        if (dex == 0) continue;
        ++species;
        EXPECT_EQ(kInternalOfDex[dex], i) << "species byte " << i;
    }
    EXPECT_EQ(species, 151);
    for (int d = 1; d <= 151; ++d) EXPECT_EQ(kDexOfInternal[kInternalOfDex[d]], d) << "dex " << d;
    EXPECT_EQ(kInternalOfDex[0], 0);
    EXPECT_EQ(kDexOfInternal[0], 0);
    for (int d = 152; d < 256; ++d) EXPECT_EQ(kInternalOfDex[d], 0) << "dex " << d;
    // No species byte lies above 190.
    for (int i = 191; i < 256; ++i) EXPECT_EQ(kDexOfInternal[i], 0) << "species byte " << i;
}

TEST(SpeciesIndex, KnownSpeciesBytes) {
    struct Case { uint8_t dex; uint8_t internal; } cases[] = {
        {1, 153}, {25, 84}, {112, 1}, {150, 131}, {151, 21}, {132, 76}};
    for (auto c : cases) EXPECT_EQ(kInternalOfDex[c.dex], c.internal) << "dex " << int(c.dex);
    // 190 + 1 is 191, the first byte past the last species.
    for (uint8_t none : {31, 32, 50, 115, 184, 190 + 1}) EXPECT_EQ(kDexOfInternal[none], 0) << int(none);
}

}  // namespace
