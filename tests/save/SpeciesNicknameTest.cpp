#include "save/SpeciesNickname.h"

#include <gtest/gtest.h>

#include <vector>

// Named, not anonymous: the tests compile as one source.
namespace species_nickname_test {

using game::Language;
using Bytes = std::vector<uint8_t>;

constexpr uint8_t kRhydon = 0x01, kNidoranMale = 0x03, kKangaskhan = 0x02, kPikachu = 0x54, kCharizard = 0xB4;

// The species' field as each game's table holds it, then the end mark the
// game writes after it, then end marks to the slot's end: an 11-byte slot
// in the international games, 6 bytes in the Japanese ones.
TEST(SpeciesNickname, IsTheSpeciesFieldAndAnEndMarkAsTheGameCopiesIt) {
    struct Case {
        uint8_t species;
        Language language;
        Bytes slot;
    } cases[] = {
        {kPikachu, Language::English, {0x8F, 0x88, 0x8A, 0x80, 0x82, 0x87, 0x94, 0x50, 0x50, 0x50, 0x50}},
        {kKangaskhan, Language::English, {0x8A, 0x80, 0x8D, 0x86, 0x80, 0x92, 0x8A, 0x87, 0x80, 0x8D, 0x50}},
        {kCharizard, Language::German, {0x86, 0x8B, 0x94, 0x91, 0x80, 0x8A, 0x50, 0x50, 0x50, 0x50, 0x50}},
        {kRhydon, Language::French, {0x91, 0x87, 0x88, 0x8D, 0x8E, 0x85, 0x84, 0x91, 0x8E, 0x92, 0x50}},
        {kCharizard, Language::Spanish, {0x82, 0x87, 0x80, 0x91, 0x88, 0x99, 0x80, 0x91, 0x83, 0x50, 0x50}},
        {kPikachu, Language::Japanese, {0x41, 0x85, 0x90, 0xAE, 0x82, 0x50}},
        {kNidoranMale, Language::Japanese, {0x95, 0x13, 0xA5, 0xAB, 0xEF, 0x50}},
        {kCharizard, Language::Japanese, {0xD8, 0x0A, 0xE3, 0x13, 0xAB, 0x50}},
    };
    for (const Case& c : cases) {
        Bytes slot(c.slot.size(), 0x00);
        ASSERT_TRUE(save::PutSpeciesName(c.species, c.language, slot)) << int(c.species);
        EXPECT_EQ(slot, c.slot) << int(c.species) << " " << game::CodeOf(c.language);
        EXPECT_TRUE(save::IsSpeciesName(slot, c.species, c.language)) << int(c.species);
    }
}

TEST(SpeciesNickname, AByteThatIsNoSpeciesWritesNothing) {
    Bytes slot(11, 0x80);
    EXPECT_FALSE(save::PutSpeciesName(0x1F, Language::German, slot));  // a MISSINGNO. byte
    EXPECT_EQ(slot, Bytes(11, 0x80));
}

TEST(SpeciesNickname, OnlyTheSpeciesNameAsThatLanguageWritesItIsIt) {
    const Bytes glurak = {0x86, 0x8B, 0x94, 0x91, 0x80, 0x8A, 0x50, 0x99, 0x99, 0x99, 0x99};
    EXPECT_TRUE(save::IsSpeciesName(glurak, kCharizard, Language::German));  // what lies past the end mark is no part
    EXPECT_FALSE(save::IsSpeciesName(glurak, kCharizard, Language::English));
    EXPECT_FALSE(save::IsSpeciesName(glurak, kPikachu, Language::German));
    EXPECT_FALSE(save::IsSpeciesName(Bytes{0x86, 0x8B, 0x94, 0x91, 0x80, 0x50}, kCharizard, Language::German));  // GLURA
    EXPECT_FALSE(save::IsSpeciesName(Bytes{0x86, 0x8B, 0x94, 0x91, 0x80, 0x8A, 0x8A, 0x50}, kCharizard, Language::German));
    // MR.MIME as the naming screen types it, with its other period, is a name the player gave.
    EXPECT_TRUE(save::IsSpeciesName(Bytes{0x8C, 0x91, 0xE8, 0x8C, 0x88, 0x8C, 0x84, 0x50}, 0x2A, Language::English));
    EXPECT_FALSE(save::IsSpeciesName(Bytes{0x8C, 0x91, 0xF2, 0x8C, 0x88, 0x8C, 0x84, 0x50}, 0x2A, Language::English));
}

}  // namespace species_nickname_test
