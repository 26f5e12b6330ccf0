#include "save/MemberImport.h"

#include <gtest/gtest.h>

#include "save/MemberList.h"
#include "save/SaveLayout.h"
#include "support/FixtureSave.h"

namespace {

// The file carries no types: the member takes its species', as the game
// gives a new Pokemon, whatever the slot held.
TEST(ImportMember, TakesWhatTheFileCarriesItsSpeciesTypesAndKeepsWhatElseItDoesNot) {
    std::vector<uint8_t> image = fixture::MakeSave({fixture::Member()});
    save::Member slot = save::ReadPartyMember(image, save::kInternational, 0);
    slot.nickname[10] = 0x11;
    slot.otName[10] = 0x22;
    const save::Member before = slot;

    save::DecodeResult decoded = save::DecodeMemberFile(
        save::EncodeMemberFile(save::ReadPartyMember(fixture::MakeSave({fixture::OfSpecies(84)}, 32768, 7), save::kInternational, 0)));
    ASSERT_EQ(decoded.check, save::MemberFileCheck::Ok);
    save::ImportMember(decoded.member, slot);

    save::PartyRecord expected = decoded.member.record;
    expected.boxLevel = before.record.boxLevel;
    expected.type1 = 0x17, expected.type2 = 0x17;  // PIKACHU: ELECTRIC
    EXPECT_EQ(slot.record, expected);
    EXPECT_EQ(slot.record.species, 84);
    EXPECT_EQ(slot.listedSpecies, 84);
    EXPECT_TRUE(std::equal(decoded.member.nickname.begin(), decoded.member.nickname.end(), slot.nickname.begin()));
    EXPECT_TRUE(std::equal(decoded.member.otName.begin(), decoded.member.otName.end(), slot.otName.begin()));
    EXPECT_EQ(slot.nickname[10], 0x11);
    EXPECT_EQ(slot.otName[10], 0x22);
}

// A file of no species gives no types to take: the slot keeps its own.
TEST(ImportMember, AFileOfNoSpeciesLeavesTheSlotsTypes) {
    save::Member slot;
    slot.record.species = 0x16;                          // GYARADOS
    slot.record.type1 = 0x15, slot.record.type2 = 0x02;  // WATER, FLYING
    save::DecodedMember decoded;
    decoded.record.species = 0;
    save::ImportMember(decoded, slot);
    EXPECT_EQ(slot.record.type1, 0x15);  // WATER
    EXPECT_EQ(slot.record.type2, 0x02);  // FLYING
}

}  // namespace
