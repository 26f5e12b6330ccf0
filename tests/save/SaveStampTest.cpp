/*
 * Checks that `StampParty` writes each party member's two type bytes from the species in the party
 * list and sets that species' owned and seen dex bits, changing nothing else. It stops and returns
 * false at a listed species of 0, keeping what it stamped before.
 */
#include "save/SaveStamp.h"

#include <gtest/gtest.h>

#include "save/SaveLayout.h"
#include "support/FixtureSave.h"

namespace {

// Returns a reference, so assigning through it edits the image in place.
uint8_t& Byte(std::vector<uint8_t>& image, size_t at) { return image[at]; }

size_t TypeAt(uint8_t member, size_t which) { return save::kInternational.PartyRecordAt(member) + which; }

TEST(StampParty, SetsEachMembersTypesAndDexBitsAndNothingElse) {
    // BULBASAUR (dex 1, byte 0 bit 0), NIDORAN F (29, byte 3 bit 4), MEW (151, byte 18 bit 6)
    std::vector<uint8_t> image = fixture::MakeSave({fixture::OfSpecies(153), fixture::OfSpecies(15), fixture::OfSpecies(21)});
    // Clears both flag arrays, so the only bits expected are the ones stamped.
    for (size_t i = 0; i < 19; ++i) image[save::kInternational.dexOwned + i] = image[save::kInternational.dexSeen + i] = 0;
    std::vector<uint8_t> expected = image;
    const uint8_t types[3][2] = {{0x16, 0x03}, {0x03, 0x03}, {0x18, 0x18}};
    for (uint8_t i = 0; i < 3; ++i) {
        expected[TypeAt(i, save::record::kType1)] = types[i][0];
        expected[TypeAt(i, save::record::kType2)] = types[i][1];
    }
    for (size_t flags : {save::kInternational.dexOwned, save::kInternational.dexSeen}) {
        // Dex number n sets bit (n - 1) % 8 of byte (n - 1) / 8: 29 gives byte 3, bit 4 (0x10);
        // 151 gives byte 18, bit 6 (0x40).
        expected[flags + 0] = 0x01;
        expected[flags + 3] = 0x10;
        expected[flags + 18] = 0x40;
    }

    ASSERT_TRUE(save::StampParty(image, save::kInternational));
    EXPECT_EQ(image, expected);
}

TEST(StampParty, TypesComeFromThePartyListAndBitsSetBeforeStaySet) {
    std::vector<uint8_t> image = fixture::MakeSave({fixture::OfSpecies(84)});
    // The record's species byte is made to disagree with the list's, to show which one decides the
    // types.
    Byte(image, save::kInternational.PartyRecordAt(0) + save::record::kSpecies) = 21;  // the record says MEW
    Byte(image, save::kInternational.dexOwned + 5) = 0xFF;
    ASSERT_TRUE(save::StampParty(image, save::kInternational));
    EXPECT_EQ(image[TypeAt(0, save::record::kType1)], 0x17);  // PIKACHU's
    // Bits are only ever set, never cleared, so a byte already 0xFF keeps every bit.
    EXPECT_EQ(image[save::kInternational.dexOwned + 5], 0xFF);
    std::vector<uint8_t> again = image;
    // A second stamp changes nothing.
    ASSERT_TRUE(save::StampParty(again, save::kInternational));
    EXPECT_EQ(again, image);
}

TEST(StampParty, StopsAtAListedSpeciesThatIsNone) {
    std::vector<uint8_t> image = fixture::MakeSave({fixture::OfSpecies(153), fixture::OfSpecies(84)});
    // A 0 in the list at member 1 stops the stamp there.
    image[save::kInternational.PartySpeciesAt(1)] = 0;
    Byte(image, TypeAt(0, save::record::kType1)) = 0xEE;
    Byte(image, TypeAt(1, save::record::kType1)) = 0xEE;
    EXPECT_FALSE(save::StampParty(image, save::kInternational));
    EXPECT_EQ(image[TypeAt(0, save::record::kType1)], 0x16);  // stamped before the stop
    EXPECT_EQ(image[TypeAt(1, save::record::kType1)], 0xEE);
}

}  // namespace
