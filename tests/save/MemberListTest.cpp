/*
 * Tests reading and writing members in a save's party and box blocks. The shape gives the layout:
 * a count byte, a species list closed by 0xFF, then the records and the names. For the
 * international box that is 20 records of 33 bytes from 0x16 up to 0x2AA in a 1122-byte block; the
 * party block is 404 bytes. ReadListedMembers takes the listed members in order.
 * WriteListedMembers writes a list over an existing block and leaves stale bytes beyond it as they
 * were.
 */
#include "save/MemberList.h"

#include <gtest/gtest.h>

#include "support/FixtureSave.h"
#include "support/SoundSave.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(MemberList, ABoxBlockReadsItsMembersFromTheirPlaces) {
    // Noise around the members PutBox writes makes any byte read from the wrong place show.
    Bytes block = fixture::Noise(1122, 5);
    fixture::PutBox(block, 0, 3);
    block[0x16 + 33 * 2 + 3] = 42;  // the third record's box level
    const std::vector<save::Member> members = save::ReadListedMembers(block, save::kInternational.BoxShape());
    ASSERT_EQ(members.size(), 3u);
    const save::Member third = members[2];
    EXPECT_EQ(third.listedSpecies, 0x99);
    EXPECT_EQ(third.record.boxLevel, 42);
    EXPECT_EQ(third.record.experience, 135u);
    EXPECT_EQ(third.record.level, 0);  // a box record has no party bytes
    EXPECT_EQ(third.otName[0], 0x80);  // "A"
    EXPECT_EQ(third.nickname[0], 0x81);  // "B"
}

TEST(MemberList, EverySlotReadAndWrittenGivesBackEveryByteOfEitherShape) {
    for (auto shape : {save::kInternational.PartyShape(), save::kInternational.BoxShape()}) {
        const Bytes block = fixture::Noise(save::BlockSize(shape), 9);
        Bytes again = block;
        // Every slot is cleared first, so the bytes compared can only come back through
        // ReadMemberAt and WriteMemberAt.
        for (size_t i = 0; i < shape.capacity; ++i) save::WriteMemberAt(again, shape, i, {});
        for (size_t i = 0; i < shape.capacity; ++i)
            save::WriteMemberAt(again, shape, i, save::ReadMemberAt(block, shape, i));
        EXPECT_EQ(again, block) << int(shape.capacity);
    }
    EXPECT_EQ(save::BlockSize(save::kInternational.PartyShape()), 404u);
    EXPECT_EQ(save::BlockSize(save::kInternational.BoxShape()), 1122u);
}

TEST(MemberList, MembersTakenOutLeaveTheStaleSlotsAsTheGameDoes) {
    const auto shape = save::kInternational.BoxShape();
    Bytes block = fixture::Noise(1122, 11);
    fixture::PutBox(block, 0, 3);
    std::vector<save::Member> members = save::ReadListedMembers(block, shape);
    // Removing the first of three leaves two members to write.
    members.erase(members.begin());
    Bytes after = block;
    save::WriteListedMembers(after, shape, members);
    // The count drops to 2, and the end mark follows the two list entries at bytes 1 and 2.
    EXPECT_EQ(after[0], 2);
    EXPECT_EQ(after[3], 0xFF);  // the end mark after two
    for (size_t i = 0x16 + 33 * 2; i < 0x2AA; ++i) EXPECT_EQ(after[i], block[i]) << i;  // the third record stays
    for (size_t i = 4; i < 0x16; ++i) EXPECT_EQ(after[i], block[i]) << i;  // and the species list behind the end mark
}

TEST(MemberList, MembersAreListedByTheirRecordsSpeciesAndAFullListEndsAtItsLastByte) {
    const auto shape = save::kInternational.BoxShape();
    Bytes block = fixture::Noise(1122, 13);
    fixture::PutBox(block, 0, 1);
    save::Member member = save::ReadListedMembers(block, shape)[0];
    member.listedSpecies = 0x01;  // a stale list byte, which the write does not keep
    Bytes after = block;
    // Twenty copies fill the box's capacity of 20.
    save::WriteListedMembers(after, shape, std::vector<save::Member>(20, member));
    EXPECT_EQ(after[0], 20);
    for (size_t i = 1; i <= 20; ++i) EXPECT_EQ(after[i], member.record.species) << i;
    EXPECT_EQ(after[21], 0xFF);  // a full list's end mark is its last byte
}

}  // namespace
