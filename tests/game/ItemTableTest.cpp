/*
 * Holds the item table to the ids the games use. ItemOfId turns a byte into its row of kItems or
 * nullptr, each row having an id, a name and a key flag, and GameGivesItem says which ids the game
 * hands out. Counts are taken over all 256 bytes, so an added or dropped row fails.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game/ItemTable.h"
#include "game/MachinePrefixes.h"

namespace {

using namespace game;

TEST(ItemTable, IdsThatAreNoItemFindNothingAndEveryOtherIdFindsItself) {
    // 0x54 is just past the last plain item 0x53, 0xC3 just below HM01 at 0xC4, and 0xFB just past
    // TM50 at 0xFA.
    for (uint8_t none : {0x00, 0x54, 0x61, 0x62, 0xC3, 0xFB, 0xFE, 0xFF})
        EXPECT_EQ(ItemOfId(none), nullptr) << std::hex << int(none);
    int items = 0;
    // An id that finds a row must find the row with that same id, so a row out of place shows.
    for (int id = 0; id < 256; ++id) {
        const Item* item = ItemOfId(uint8_t(id));
        if (item == nullptr) continue;
        ++items;
        EXPECT_EQ(item->id, id);
    }
    // 0x01..0x53, five HMs and fifty TMs.
    EXPECT_EQ(items, 0x53 + 5 + 50);
}

TEST(ItemTable, NamesAndKeyFlagsAsTheGamesHaveThem) {
    // Names are UTF-8, so the accented letter is written as the bytes \xC3\xA9.
    struct Case { uint8_t id; const char* name; bool key; } cases[] = {
        {0x01, "MASTER BALL", false},
        {0x04, "POK\xC3\xA9 BALL", false},
        {0x07, "?????", true},
        {0x08, "SAFARI BALL", true},
        {0x09, "POK\xC3\xA9" "DEX", true},
        {0x15, "BOULDERBADGE", true},
        {0x2C, "?????", true},
        {0x32, "PP UP", false},
        {0x3B, "COIN", false},
        {0x3F, "S.S.TICKET", true},
        {0x46, "OAK's PARCEL", true},
        {0x4B, "EXP.ALL", false},
        {0x4F, "PP UP", false},
        {0x53, "MAX ELIXER", false},
        {0xC4, "HM01", true},
        {0xC8, "HM05", true},
        {0xC9, "TM01", false},
        {0xE5, "TM29", false},
        {0xFA, "TM50", false}};
    for (const Case& c : cases) {
        const Item* item = ItemOfId(c.id);
        ASSERT_NE(item, nullptr) << std::hex << int(c.id);
        EXPECT_STREQ(item->name, c.name);
        EXPECT_EQ(item->key, c.key) << c.name;
    }
}

TEST(ItemTable, ThirtyOneKeyItemsAndTheFiveHms) {
    int key = 0;
    // The five HMs carry the key flag, which gives 36.
    for (const Item& item : kItems) key += item.key;
    EXPECT_EQ(key, 31 + 5);
}

// What the game gives to keep: every item but the surfboard, the SAFARI
// BALL, the badges, the two unused ids and COIN; the machines start at HM01
// and TM01.
TEST(ItemTable, TheGameGivesEveryItemButThoseItNamesOnly) {
    int given = 0;
    // 0x53 + 5 + 50 - 13 = 83 + 55 - 13 = 125 ids given.
    for (int id = 0; id < 256; ++id) given += GameGivesItem(uint8_t(id)) ? 1 : 0;
    EXPECT_EQ(given, 0x53 + 5 + 50 - 13);
    for (uint8_t never : {0x07, 0x08, 0x15, 0x1C, 0x2C, 0x32, 0x3B}) EXPECT_FALSE(GameGivesItem(never)) << std::hex << int(never);
    for (uint8_t id : {0x01, 0x09, 0x1D, 0x4F, 0xC4, 0xFA}) EXPECT_TRUE(GameGivesItem(id)) << std::hex << int(id);
    // 0x54 finds no row, so it is not given either.
    EXPECT_FALSE(GameGivesItem(0x54));
    // The first-machine ids from MachinePrefixes must find the rows named HM01 and TM01.
    EXPECT_STREQ(ItemOfId(kFirstHm)->name, "HM01");
    EXPECT_STREQ(ItemOfId(kFirstTm)->name, "TM01");
}

}  // namespace
