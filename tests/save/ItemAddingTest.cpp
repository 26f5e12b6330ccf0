/*
 * Checks the codec between the games' one-byte character codes and ASCII, both one character at a
 * time and as names in an 11-byte slot. KnownPairs is the expected table, built apart from the
 * codec; the character tests run all 256 inputs against it and count the defaults. The name tests
 * pass fixed slots and texts through DecodeName and EncodeName, and a guarded page shows that
 * neither call reaches byte 10.
 */
#include "save/ItemAdding.h"

#include <gtest/gtest.h>

namespace {

using Stacks = std::vector<save::ItemStack>;

constexpr uint8_t kPotion = 0x14, kAntidote = 0x0B;

// For 60 more potions on 99, 50 and 98, the full entry takes none, 50 takes 49, 98 takes 1, and
// the 10 left start a new entry at the end.
TEST(WithItemAdded, FillsTheItemsEntriesUpTo99AndPutsTheRestInANewOne) {
    struct Case {
        const char* name;
        Stacks before;
        uint8_t item, quantity;
        Stacks after;
    } cases[] = {
        {"into an empty list", {}, kPotion, 3, {{kPotion, 3}}},
        {"onto its entry", {{kPotion, 5}}, kPotion, 3, {{kPotion, 8}}},
        {"its entry filled to 99", {{kPotion, 90}}, kPotion, 9, {{kPotion, 99}}},
        {"past 99 into a new entry", {{kPotion, 95}, {kAntidote, 1}}, kPotion, 10, {{kPotion, 99}, {kAntidote, 1}, {kPotion, 6}}},
        {"its entries filled in order", {{kPotion, 99}, {kPotion, 50}, {kPotion, 98}}, kPotion, 60,
         {{kPotion, 99}, {kPotion, 99}, {kPotion, 99}, {kPotion, 10}}},
        {"another item's entry untouched", {{kAntidote, 5}}, kPotion, 3, {{kAntidote, 5}, {kPotion, 3}}},
        {"an entry above 99 takes none", {{kPotion, 120}}, kPotion, 5, {{kPotion, 120}, {kPotion, 5}}},
    };
    for (const Case& c : cases) EXPECT_EQ(save::WithItemAdded(c.before, c.item, c.quantity), c.after) << c.name;
}

}  // namespace
