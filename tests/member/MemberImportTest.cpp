/*
 * Checks that importing a member file over a party slot takes the record and the names the file
 * carries, but keeps the slot's own box level, two type fields and the name bytes past the file's
 * names. It also checks that decoding a file as read from disk reports a failed or wrong-sized
 * read before it looks at the bytes.
 */
#include "member/MemberImport.h"

#include <gtest/gtest.h>

#include "save/SaveLayout.h"
#include "support/FixtureSave.h"

namespace {

TEST(ImportMember, TakesWhatTheFileCarriesAndKeepsWhatItDoesNot) {
    std::vector<uint8_t> image = fixture::MakeSave({fixture::Member()});
    save::Member slot = save::ReadPartyMember(image, save::kInternational, 0);
    // Index 10 of each name is marked so the test can see, at the end, that the import leaves it
    // alone.
    slot.nickname[10] = 0x11;
    slot.otName[10] = 0x22;
    const save::Member before = slot;

    // The member is encoded and decoded again, so what is imported is what a file really carries.
    member::DecodeResult decoded = member::DecodeMemberFile(
        member::EncodeMemberFile(save::ReadPartyMember(fixture::MakeSave({fixture::OfSpecies(84)}, 32768, 7), save::kInternational, 0)));
    ASSERT_EQ(decoded.check, member::MemberFileCheck::Ok);
    member::ImportMember(decoded.member, slot);

    // Everything in the record comes from the file except these three fields, which must keep the
    // values the slot had before.
    save::PartyRecord expected = decoded.member.record;
    expected.boxLevel = before.record.boxLevel;
    expected.type1 = before.record.type1;
    expected.type2 = before.record.type2;
    EXPECT_EQ(slot.record, expected);
    EXPECT_EQ(slot.record.species, 84);
    EXPECT_EQ(slot.listedSpecies, 84);
    // Only as many bytes as the decoded names hold are compared; the marked bytes are checked on
    // their own below.
    EXPECT_TRUE(std::equal(decoded.member.nickname.begin(), decoded.member.nickname.end(), slot.nickname.begin()));
    EXPECT_TRUE(std::equal(decoded.member.otName.begin(), decoded.member.otName.end(), slot.otName.begin()));
    EXPECT_EQ(slot.nickname[10], 0x11);
    EXPECT_EQ(slot.otName[10], 0x22);
}

// A read that failed maps to Unreadable and a wrong size to WrongLength; only a good read of 75
// zero bytes gets as far as the magic check.
TEST(DecodeMemberFile, AFileAsReadFromDiskFailsFirstOnTheRead) {
    EXPECT_EQ(member::DecodeMemberFileAsRead(file::FileReadResult{file::FileReadStatus::CannotRead, {}, {}}).check,
              member::MemberFileCheck::Unreadable);
    EXPECT_EQ(member::DecodeMemberFileAsRead(file::FileReadResult{file::FileReadStatus::WrongSize, {}, {}}).check,
              member::MemberFileCheck::WrongLength);
    EXPECT_EQ(member::DecodeMemberFileAsRead(file::FileReadResult{file::FileReadStatus::Ok, std::vector<uint8_t>(75), {}}).check,
              member::MemberFileCheck::WrongMagic);
}

}  // namespace
