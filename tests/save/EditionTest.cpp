/*
 * EditionOf tells the edition from two bytes of the image, 0x271C and 0x29C3: starter 0x54 gives
 * Yellow whatever 0x271C holds, a zero 0x271C gives Red/Blue for other starters, and a nonzero
 * 0x271C gives Yellow with no starter but Unknown with another.
 */
#include "save/Edition.h"

#include <gtest/gtest.h>

#include "support/SoundSave.h"

namespace {

TEST(Edition, ToldByYellowsBlockAndThePlayersStarter) {
    struct Case { const char* name; uint8_t happiness; uint8_t starter; save::Edition edition; } cases[] = {
        {"zero block, Red/Blue starter", 0, 0x99, save::Edition::RedBlue},
        {"zero block, no starter yet", 0, 0x00, save::Edition::RedBlue},
        {"zero block, Pikachu", 0, 0x54, save::Edition::Yellow},
        {"happiness, Pikachu", 90, 0x54, save::Edition::Yellow},
        {"happiness, no starter yet", 90, 0x00, save::Edition::Yellow},
        {"happiness, but SQUIRTLE", 90, 0xB1, save::Edition::Unknown},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> image = fixture::SoundSave();
        // Only these two bytes differ between cases; the rest is the fixture's sound save.
        image[0x271C] = c.happiness;
        image[0x29C3] = c.starter;
        EXPECT_EQ(save::EditionOf(image, save::kInternational), c.edition) << c.name;
    }
}

}  // namespace
