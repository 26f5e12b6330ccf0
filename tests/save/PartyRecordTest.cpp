/*
 * Tests how a party record's raw bytes convert to and from its decoded fields. It checks a
 * byte-for-byte round trip on three patterns, checks that multi-byte numbers are big-endian, and
 * checks the offset each field is read from.
 */
#include "save/PartyRecord.h"

#include <gtest/gtest.h>

namespace {

using save::RecordBytes;

// Bytes that all differ, so a field read from or written to the wrong place shows.
RecordBytes Distinct() {
    RecordBytes bytes;
    // 37 is odd, so i * 37 + 11 taken mod 256 repeats only after 256 indices, and every byte of a
    // record up to 256 bytes long differs from every other.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 37 + 11);
    return bytes;
}

TEST(PartyRecord, DecodedAndEncodedGivesBackEveryByte) {
    // The all-zero and all-0xFF records are also round-tripped, so a field that masks, clamps or
    // drops bits shows up as a changed byte.
    for (RecordBytes bytes : {Distinct(), RecordBytes{}, [] { RecordBytes b; b.fill(0xFF); return b; }()}) {
        RecordBytes again{};
        save::EncodeRecord(save::DecodeRecord(bytes.data()), again.data());
        EXPECT_EQ(again, bytes);
    }
}

TEST(PartyRecord, NumbersAreBigEndian) {
    save::PartyRecord r;
    r.experience = 100000;
    r.maxHp = 300;
    r.otId = 0x1234;
    RecordBytes bytes{};
    save::EncodeRecord(r, bytes.data());
    // 100000 is 0x0186A0, stored high byte first at 14 to 16. 300 is 0x012C at 34 and 35, and
    // 0x1234 is at 12 and 13.
    EXPECT_EQ(bytes[14], 0x01);
    EXPECT_EQ(bytes[15], 0x86);
    EXPECT_EQ(bytes[16], 0xA0);
    EXPECT_EQ(bytes[34], 0x01);
    EXPECT_EQ(bytes[35], 0x2C);
    EXPECT_EQ(bytes[12], 0x12);
    EXPECT_EQ(bytes[13], 0x34);
}

TEST(PartyRecord, FieldsComeFromTheirOwnBytes) {
    const RecordBytes bytes = Distinct();
    const save::PartyRecord r = save::DecodeRecord(bytes.data());
    EXPECT_EQ(r.species, bytes[0]);
    EXPECT_EQ(r.currentHp, bytes[1] << 8 | bytes[2]);
    EXPECT_EQ(r.boxLevel, bytes[3]);
    EXPECT_EQ(r.status, bytes[4]);
    EXPECT_EQ(r.type1, bytes[5]);
    EXPECT_EQ(r.type2, bytes[6]);
    EXPECT_EQ(r.catchRate, bytes[7]);
    EXPECT_EQ(r.moves[3], bytes[11]);
    // Experience is three bytes assembled into a 32-bit value, so the top byte of the uint32 is
    // always zero.
    EXPECT_EQ(r.experience, uint32_t(bytes[14] << 16 | bytes[15] << 8 | bytes[16]));
    EXPECT_EQ(r.statExp[save::kHp], bytes[17] << 8 | bytes[18]);
    EXPECT_EQ(r.statExp[save::kSpecial], bytes[25] << 8 | bytes[26]);
    // Two DVs are packed into each byte, with the first of the pair in the high nibble.
    EXPECT_EQ(r.dvs.attack, bytes[27] >> 4);
    EXPECT_EQ(r.dvs.defense, bytes[27] & 0x0F);
    EXPECT_EQ(r.dvs.speed, bytes[28] >> 4);
    EXPECT_EQ(r.dvs.special, bytes[28] & 0x0F);
    EXPECT_EQ(r.pp[0], bytes[29]);
    EXPECT_EQ(r.pp[3], bytes[32]);
    EXPECT_EQ(r.level, bytes[33]);
    EXPECT_EQ(r.special, bytes[42] << 8 | bytes[43]);
}

}  // namespace
