#include "save/UnseenLetter.h"

#include <gtest/gtest.h>

namespace {

// A letter a refusal names is named by its code point where a screen shows
// it as nothing, or as another letter.
TEST(UnseenCodePoint, IsGivenForLettersThatShowAsNothingOrAsAnother) {
    const struct {
        const char* letter;
        std::optional<uint32_t> unseen;
    } cases[] = {
        {"A", std::nullopt},       {"é", std::nullopt},       {"ガ", std::nullopt},     {"ー", std::nullopt},
        {" ", 0x20},               {"\x1b", 0x1B},            {"\x7f", 0x7F},           {"\u00a0", 0xA0},
        {"\u0301", 0x301},         {"\u3099", 0x3099},        {"\u3000", 0x3000},       {"\u200b", 0x200B},
        {"ｶ", 0xFF76},             {"\xff", 0xFF},
    };
    for (const auto& c : cases) EXPECT_EQ(save::UnseenCodePoint(c.letter), c.unseen) << c.letter;
}

}  // namespace
