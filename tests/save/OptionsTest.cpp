/*
 * Checks the options byte both ways: chosen bytes decode to the expected text speed, sound and two
 * flags and encode back to the same byte, and then every value from 0 to 255 survives a decode
 * followed by an encode.
 */
#include "save/Options.h"

#include <gtest/gtest.h>

namespace {

TEST(Options, EachFieldLiesInItsBitsAndEveryByteComesBackAsItWas) {
    struct Case {
        uint8_t byte;
        save::Options options;
    } cases[] = {
        {0x03, {save::kTextMedium, save::Sound::Mono, false, false}},  // a new game's
        {0x01, {save::kTextFast, save::Sound::Mono, false, false}},
        {0xC5, {save::kTextSlow, save::Sound::Mono, true, true}},
        {0x31, {save::kTextFast, save::Sound::Earphone3, false, false}},
        {0x2F, {15, save::Sound::Earphone2, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(save::OptionsOf(c.byte), c.options) << int(c.byte);
        EXPECT_EQ(save::ByteOf(c.options), c.byte) << int(c.byte);
    }
    // The sweep over all 256 values shows that a round trip drops or invents no bit, even bits the
    // chosen cases leave alone.
    for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(save::ByteOf(save::OptionsOf(uint8_t(byte))), byte);
}

}  // namespace
