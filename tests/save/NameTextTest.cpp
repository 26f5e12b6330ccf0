#include "save/NameText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using save::NameSlot;

NameSlot SlotOf(std::vector<uint8_t> codes, uint8_t fill = 0x50) {
    NameSlot slot;
    slot.fill(fill);
    std::copy(codes.begin(), codes.end(), slot.begin());
    return slot;
}

// The text of codes a name may hold, written out from the character map.
TEST(NameText, ReadsEachKindOfCodeAsTheGamePrintsIt) {
    struct Case {
        std::vector<uint8_t> codes;
        std::string text;
    } cases[] = {
        {{0x80, 0x99, 0xA0, 0xB9, 0x7F, 0xF6, 0xFF}, "AZaz 09"},
        {{0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xE0, 0xE3, 0xE6, 0xE7}, "():;[]'-?!"},
        {{0xE8, 0xF3, 0xF4, 0xBA, 0xEF, 0xF5, 0xF1, 0xF0}, "./,é♂♀×¥"},
        {{0xE1, 0xE2, 0xBB, 0xE0, 0xA3}, "<PK><MN><'d>'d"},
        {{0xBC, 0xBD, 0xBE, 0xBF, 0xE4, 0xE5}, "<'l><'s><'t><'v><'r><'m>"},
        {{0x4E, 0x00, 0xC0, 0xF2, 0x5D, 0x70}, "<0x4E><0x00><0xC0><0xF2><0x5D><0x70>"},
        {{0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE}, "ァゥェ▷▶▼"},
    };
    for (const Case& c : cases) EXPECT_EQ(save::NameText(SlotOf(c.codes)), c.text);
}

TEST(NameText, ANameWithoutEndMarkReadsAllElevenCodes) {
    EXPECT_EQ(save::NameText(SlotOf({}, 0x80)), "AAAAAAAAAAA");
}

// Every code but the end mark, alone in a name, comes back from its text.
TEST(NameText, EveryCodeComesBackFromItsText) {
    for (int code = 0; code < 256; ++code) {
        if (code == 0x50) continue;
        const NameSlot original = SlotOf({uint8_t(code)});
        NameSlot slot = SlotOf({0x80, 0x81, 0x82}, 0x00);
        ASSERT_FALSE(save::PutNameText(save::NameText(original), 10, "nickname", slot)) << code;
        EXPECT_EQ(slot, original) << code;
    }
}

TEST(PutNameText, WritesTheCodesAndEndMarksToTheSlotsEnd) {
    NameSlot slot = SlotOf({0x80}, 0x00);
    ASSERT_FALSE(save::PutNameText("Mr.<0x4e>x", 10, "nickname", slot));
    EXPECT_EQ(slot, SlotOf({0x8C, 0xB1, 0xE8, 0x4E, 0xB7}));
    ASSERT_FALSE(save::PutNameText("ABCDEFGHIJ", 10, "nickname", slot));
    EXPECT_EQ(slot, SlotOf({0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89}));
}

TEST(PutNameText, TheSameTextKeepsWhatLiesAfterTheEndMark) {
    NameSlot slot = SlotOf({0x91, 0x84, 0x83, 0x50, 0x80, 0x92, 0x87});  // RED, then ASH's leftovers
    const NameSlot before = slot;
    ASSERT_FALSE(save::PutNameText("RED", 7, "trainer.name", slot));
    EXPECT_EQ(slot, before);
}

TEST(PutNameText, RefusesWhatNoSlotHoldsAndLeavesTheSlot) {
    struct Case {
        std::string text;
        size_t maxLength;
        save::Reason reason;
        std::string letter;  // the one the refusal names
    } cases[] = {
        {"", 10, save::Reason::NameLength, ""},
        {"ABCDEFGHIJK", 10, save::Reason::NameLength, ""},
        {"ABCDEFGH", 7, save::Reason::NameLength, ""},
        {"R&D", 10, save::Reason::NameCharacter, "&"},
        {"AB<0x50>", 10, save::Reason::NameCharacter, "<0x50>"},
        {"<0xG1>", 10, save::Reason::NameCharacter, "<0xG1>"},
        {"<pk>", 10, save::Reason::NameCharacter, "<pk>"},
    };
    for (const Case& c : cases) {
        NameSlot slot = SlotOf({0x80});
        EXPECT_EQ(save::PutNameText(c.text, c.maxLength, "party.2.nickname", slot),
                  (save::Refusal{"party.2.nickname", c.text, 1, uint32_t(c.maxLength), c.reason, c.letter}))
            << c.text;
        EXPECT_EQ(slot, SlotOf({0x80})) << c.text;
    }
}

}  // namespace
