#include "save/HallOfFame.h"

#include <gtest/gtest.h>

#include "save/SaveDocument.h"
#include "support/SoundSave.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Team t's entry e, as the game lays the Hall of Fame out in bank 0.
size_t EntryAt(size_t t, size_t e) { return 0x0598 + 0x60 * t + 0x10 * e; }

TEST(HallOfFame, ShowsTheTeamsTheCountKeepsEachUpToItsEndMark) {
    Bytes image = fixture::SoundSave();
    image[0x284E] = 2;
    for (size_t e = 0; e < 6; ++e) image[EntryAt(0, e)] = 0x99, image[EntryAt(0, e) + 1] = uint8_t(50 + e);
    image[EntryAt(1, 0)] = 0x54, image[EntryAt(1, 0) + 1] = 99;
    image[EntryAt(1, 1)] = 0xFF;  // a team of one
    image[EntryAt(2, 0)] = 0x15;  // past the count: not shown
    const auto shown = save::ReadHallOfFame(image, save::kInternational).Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].size(), 6u);
    EXPECT_EQ(shown[0][5].level, 55);
    ASSERT_EQ(shown[1].size(), 1u);
    EXPECT_EQ(shown[1][0].species, 0x54);
    image[0x284E] = 255;  // entered more often than the 50 teams it keeps
    EXPECT_EQ(save::ReadHallOfFame(image, save::kInternational).Shown().size(), 50u);
}

TEST(HallOfFame, ClearedLeavesNoCountAndNoTeamAndNothingElse) {
    Bytes image = fixture::SoundSave();
    image[0x284E] = 3;
    image[EntryAt(49, 5) + 15] = 0x77;  // the last byte of the last team
    save::SaveDocument d;
    ASSERT_TRUE(save::TakesImage(d.LoadBytes(image).verdict));
    d.ClearHallOfFame();
    Bytes expected = image;
    expected[0x284E] = 0;
    std::fill(expected.begin() + 0x0598, expected.begin() + 0x1858, 0);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), d.Bytes().begin(), d.Bytes().end()));
}

}  // namespace
