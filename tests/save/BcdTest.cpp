/*
 * Checks that packed decimal bytes read two digits to a byte, high digit first; that any nibble
 * above 9 reads as no value; and that writing a read value gives back its bytes.
 */
#include "save/Bcd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Bcd, DigitsHighFirstTwoToAByte) {
    struct Case { std::vector<uint8_t> bytes; std::optional<uint32_t> value; } cases[] = {
        {{0x00, 0x30, 0x00}, 3000},   {{0x99, 0x99, 0x99}, 999999}, {{0x00, 0x00, 0x00}, 0},
        {{0x12, 0x34}, 1234},         {{0x0A, 0x00, 0x00}, std::nullopt}, {{0x00, 0xF0}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(save::BcdValue(c.bytes), c.value) << int(c.bytes[0]);
        if (!c.value) continue;
        // Filled with 0xEE so the write must set every byte, its leading zeros included.
        std::vector<uint8_t> written(c.bytes.size(), 0xEE);
        save::WriteBcd(*c.value, written);
        EXPECT_EQ(written, c.bytes);
    }
    // Each byte holds two digits, so three bytes hold at most six nines.
    EXPECT_EQ(save::BcdMax(3), 999999u);
    EXPECT_EQ(save::BcdMax(2), 9999u);
}

}  // namespace
