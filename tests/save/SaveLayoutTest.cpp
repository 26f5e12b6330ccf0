/*
 * Checks where the save layouts put each party member's bytes, that the regions the editor writes
 * follow one another inside the range the main checksum covers, and where box banks, bank
 * checksums and party-record fields fall. Each test reads only addresses and sizes from
 * `kInternational`, `kJapanese` and the `record` constants, so a change to any offset shows up
 * here as a mismatched number rather than as a corrupted save.
 */
#include "save/SaveLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace save;

// One expected set of addresses: the member's byte in the species list, the start of its record,
// of its OT name and of its nickname.
struct MemberAddresses {
    const SaveLayout* layout;
    uint8_t member;
    size_t species, record, otName, nickname;
};

class MemberAddressing : public testing::TestWithParam<MemberAddresses> {};

TEST_P(MemberAddressing, FindsEachMembersBytes) {
    const MemberAddresses& a = GetParam();
    EXPECT_EQ(a.layout->PartySpeciesAt(a.member), a.species);
    EXPECT_EQ(a.layout->PartyRecordAt(a.member), a.record);
    EXPECT_EQ(a.layout->PartyOtNameAt(a.member), a.otName);
    EXPECT_EQ(a.layout->PartyNicknameAt(a.member), a.nickname);
}

// International steps: one byte per species entry, 44 (0x2C) per record, 11 per name, so member
// 5's record is 0x2F34 + 5 * 44 = 0x3010.
INSTANTIATE_TEST_SUITE_P(AllSixMembers, MemberAddressing,
                         testing::Values(MemberAddresses{&kInternational, 0, 0x2F2D, 0x2F34, 0x303C, 0x307E},
                                         MemberAddresses{&kInternational, 1, 0x2F2E, 0x2F60, 0x3047, 0x3089},
                                         MemberAddresses{&kInternational, 2, 0x2F2F, 0x2F8C, 0x3052, 0x3094},
                                         MemberAddresses{&kInternational, 3, 0x2F30, 0x2FB8, 0x305D, 0x309F},
                                         MemberAddresses{&kInternational, 4, 0x2F31, 0x2FE4, 0x3068, 0x30AA},
                                         MemberAddresses{&kInternational, 5, 0x2F32, 0x3010, 0x3073, 0x30B5},
                                         // 6-byte names: OT names from 0x2FE5, nicknames from 0x3009.
                                         MemberAddresses{&kJapanese, 0, 0x2ED6, 0x2EDD, 0x2FE5, 0x3009},
                                         MemberAddresses{&kJapanese, 5, 0x2EDB, 0x2EDD + 5 * 44, 0x2FE5 + 5 * 6,
                                                         0x3009 + 5 * 6}));

// The regions the editor writes must not overlap one another, and all of them
// must lie in the summed range, or a save would carry a stale checksum.
class SaveRegions : public testing::TestWithParam<const SaveLayout*> {};

TEST_P(SaveRegions, FollowOneAnotherInsideTheSummedRange) {
    const SaveLayout& l = *GetParam();
    struct Region {
        const char* name;
        size_t first, size;
    };
    // Listed in address order; sizes are byte counts, so the Yellow block's inclusive last address
    // needs the + 1, and 19 flag bytes hold the 151 dex bits.
    const Region inOrder[] = {
        {"player name", l.playerName, l.nameSlot},
        {"owned flags", l.dexOwned, 19},
        {"seen flags", l.dexSeen, 19},
        {"bag", l.bag, 1 + 2 * kBagCapacity + 1},
        {"money", l.money, 3},
        {"rival name", l.rivalName, l.nameSlot},
        {"options and badges", l.options, 2},
        {"player ID", l.playerId, 2},
        {"Yellow's block", l.yellowBlockFirst, size_t(l.yellowBlockLast - l.yellowBlockFirst + 1)},
        {"PC items", l.pcItems, 1 + 2 * kPcItemsCapacity + 1},
        {"current box number", l.currentBox, 1},
        {"Hall of Fame count", l.hallOfFameCount, 1},
        {"coins", l.coins, 2},
        {"player's starter", l.playerStarter, 1},
        {"play time", l.playTime, 5},
        {"Day Care", l.daycareInUse, 1 + 2 * l.nameSlot + record::kBoxRecordSize},
        {"party", l.party, l.PartySize()},
        {"current box", l.currentBoxData, l.BoxSize()},
    };
    // Each region must start at or after the previous one's end, the first at or after
    // `checksumFirst`; a gap is allowed, an overlap is not.
    size_t end = l.checksumFirst;
    for (const Region& region : inOrder) {
        SCOPED_TRACE(region.name);
        EXPECT_GE(region.first, end);
        end = region.first + region.size;
    }
    // `end` is one past the current box data, so that data stops just before the byte at
    // `checksumLast`.
    EXPECT_EQ(end, l.checksumLast);  // the tile animation byte is the last one summed
    // Strict bounds place both Pikachu bytes inside Yellow's block, away from its first and last
    // bytes.
    EXPECT_GT(l.pikachuHappiness, l.yellowBlockFirst);
    EXPECT_LT(l.pikachuMood, l.yellowBlockLast);
}

TEST_P(SaveRegions, TheBanksHoldTheirBoxesAndWhatTheGameSumsOfThem) {
    const SaveLayout& l = *GetParam();
    for (uint8_t bank = 0; bank < kBoxBanks; ++bank) {
        // The first box of each bank starts at the bank's own address, for instance box 4 in the
        // Japanese layout at 0x6000.
        EXPECT_EQ(l.BoxSlotAt(uint8_t(bank * l.BoxesPerBank())), l.banks[bank]);
        // A bank's contents, checksums included, must end within 0x2000 bytes of its start.
        EXPECT_LE(l.BankEnd(bank), l.banks[bank] + 0x2000u) << "a bank is 8 KiB";
    }
    // Boxes divide evenly over the banks, and the counts and widths stay within the fixed maxima
    // the editor sizes its buffers by.
    EXPECT_EQ(l.BoxesPerBank() * kBoxBanks, l.boxCount);
    EXPECT_LE(l.boxCount, kMostBoxes);
    EXPECT_LE(l.boxCapacity, kMostBoxSlots);
    EXPECT_LE(l.nameSlot, kWidestNameSlot);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, SaveRegions, testing::Values(&kInternational, &kJapanese));

TEST(SaveLayouts, SmallestSaveEndsWithTheInternationalChecksumByte) {
    // The checksum range is inclusive at both ends, hence the + 1: 3979 bytes are summed.
    EXPECT_EQ(kInternational.checksumLast - kInternational.checksumFirst + 1, 3979);
    // The smallest save accepted ends right after the international checksum byte.
    EXPECT_EQ(kLeastSaveSize, kInternational.checksumByte + 1u);
    EXPECT_EQ(kJapanese.MinSize(), 0x3595u);
}

TEST(SaveLayouts, TheJapaneseBoxesAndBankBytesLieWhereTheGameKeepsThem) {
    // Four boxes per bank, 0x566 bytes apart; bank 1 starts at 0x6000.
    const size_t slots[] = {0x4000, 0x4566, 0x4ACC, 0x5032, 0x6000, 0x6566, 0x6ACC, 0x7032};
    for (uint8_t box = 0; box < kJapanese.boxCount; ++box) EXPECT_EQ(kJapanese.BoxSlotAt(box), slots[box]) << int(box);
    // The bank's checksum byte follows the fourth box: 0x5032 + 0x566 = 0x5598.
    EXPECT_EQ(kJapanese.BankChecksumAt(0), 0x5598u);
    // Bank 1 ends one past its checksum byte: 0x7032 + 0x566 + 1 = 0x7599.
    EXPECT_EQ(kJapanese.BankEnd(1), 0x7599u) << "no per-box checksums after the bank's byte";
    EXPECT_EQ(kInternational.BankEnd(1), 0x7A53u);
}

// Each field has its own bytes, and with the bytes the editor only carries
// they fill the 44-byte record exactly.
TEST(PartyRecordFields, TileTheRecordWithoutOverlap) {
    struct Field {
        const char* name;
        size_t at, width;
    };
    const Field fields[] = {
        {"species", record::kSpecies, 1},
        {"current HP", record::kCurrentHp, 2},
        {"box level", record::kBoxLevel, 1},
        {"status", record::kStatus, 1},
        {"type 1", record::kType1, 1},
        {"type 2", record::kType2, 1},
        {"catch rate", record::kCatchRate, 1},
        {"moves", record::kMoves, kMoveSlots},
        {"OT ID", record::kOtId, 2},
        {"experience", record::kExperience, 3},
        {"stat experience", record::kStatExp, 10},
        {"DVs", record::kDvs, 2},
        {"PP", record::kPp, kMoveSlots},
        {"level", record::kLevel, 1},
        {"max HP", record::kStatHp, 2},
        {"attack", record::kAttack, 2},
        {"defense", record::kDefense, 2},
        {"speed", record::kSpeed, 2},
        {"special", record::kSpecial, 2},
    };
    // Each field must start exactly where the previous one ended, from offset 0, so a gap fails as
    // surely as an overlap.
    size_t end = 0;
    for (const Field& field : fields) {
        EXPECT_EQ(field.at, end) << field.name;
        end = field.at + field.width;
    }
    // The fixed widths sum to 36, so the two `kMoveSlots`-wide fields must cover the remaining 8
    // bytes.
    EXPECT_EQ(end, record::kPartyRecordSize);
}

}  // namespace
