#pragma once
#include <cstdint>

// Every item of Red, Blue and Yellow, one line each in the order of the id a
// bag or PC list stores for it, with its name as the games print it ("é" as
// UTF-8) and whether it is a key item: shown without a quantity, never tossed
// or sold, given once. The ids between are no items: $54..$61 name elevator
// floors, the others are not defined, and $FF ends a list.
namespace game {

struct Item {
    uint8_t id;
    const char* name;
    bool key;
};

inline constexpr Item kItems[] = {
    //  id  name            key
    {0x01, "MASTER BALL",   false},
    {0x02, "ULTRA BALL",    false},
    {0x03, "GREAT BALL",    false},
    {0x04, "POKé BALL",     false},
    {0x05, "TOWN MAP",      true},
    {0x06, "BICYCLE",       true},
    {0x07, "?????",         true},   // the surfboard Surf uses; the game never gives it
    {0x08, "SAFARI BALL",   true},
    {0x09, "POKéDEX",       true},
    {0x0A, "MOON STONE",    false},
    {0x0B, "ANTIDOTE",      false},
    {0x0C, "BURN HEAL",     false},
    {0x0D, "ICE HEAL",      false},
    {0x0E, "AWAKENING",     false},
    {0x0F, "PARLYZ HEAL",   false},
    {0x10, "FULL RESTORE",  false},
    {0x11, "MAX POTION",    false},
    {0x12, "HYPER POTION",  false},
    {0x13, "SUPER POTION",  false},
    {0x14, "POTION",        false},
    {0x15, "BOULDERBADGE",  true},
    {0x16, "CASCADEBADGE",  true},
    {0x17, "THUNDERBADGE",  true},
    {0x18, "RAINBOWBADGE",  true},
    {0x19, "SOULBADGE",     true},
    {0x1A, "MARSHBADGE",    true},
    {0x1B, "VOLCANOBADGE",  true},
    {0x1C, "EARTHBADGE",    true},
    {0x1D, "ESCAPE ROPE",   false},
    {0x1E, "REPEL",         false},
    {0x1F, "OLD AMBER",     true},
    {0x20, "FIRE STONE",    false},
    {0x21, "THUNDERSTONE",  false},
    {0x22, "WATER STONE",   false},
    {0x23, "HP UP",         false},
    {0x24, "PROTEIN",       false},
    {0x25, "IRON",          false},
    {0x26, "CARBOS",        false},
    {0x27, "CALCIUM",       false},
    {0x28, "RARE CANDY",    false},
    {0x29, "DOME FOSSIL",   true},
    {0x2A, "HELIX FOSSIL",  true},
    {0x2B, "SECRET KEY",    true},
    {0x2C, "?????",         true},   // unused
    {0x2D, "BIKE VOUCHER",  true},
    {0x2E, "X ACCURACY",    false},
    {0x2F, "LEAF STONE",    false},
    {0x30, "CARD KEY",      true},
    {0x31, "NUGGET",        false},
    {0x32, "PP UP",         false},  // unused; the PP UP the game gives is 0x4F
    {0x33, "POKé DOLL",     false},
    {0x34, "FULL HEAL",     false},
    {0x35, "REVIVE",        false},
    {0x36, "MAX REVIVE",    false},
    {0x37, "GUARD SPEC.",   false},
    {0x38, "SUPER REPEL",   false},
    {0x39, "MAX REPEL",     false},
    {0x3A, "DIRE HIT",      false},
    {0x3B, "COIN",          false},
    {0x3C, "FRESH WATER",   false},
    {0x3D, "SODA POP",      false},
    {0x3E, "LEMONADE",      false},
    {0x3F, "S.S.TICKET",    true},
    {0x40, "GOLD TEETH",    true},
    {0x41, "X ATTACK",      false},
    {0x42, "X DEFEND",      false},
    {0x43, "X SPEED",       false},
    {0x44, "X SPECIAL",     false},
    {0x45, "COIN CASE",     true},
    {0x46, "OAK's PARCEL",  true},
    {0x47, "ITEMFINDER",    true},
    {0x48, "SILPH SCOPE",   true},
    {0x49, "POKé FLUTE",    true},
    {0x4A, "LIFT KEY",      true},
    {0x4B, "EXP.ALL",       false},
    {0x4C, "OLD ROD",       true},
    {0x4D, "GOOD ROD",      true},
    {0x4E, "SUPER ROD",     true},
    {0x4F, "PP UP",         false},
    {0x50, "ETHER",         false},
    {0x51, "MAX ETHER",     false},
    {0x52, "ELIXER",        false},
    {0x53, "MAX ELIXER",    false},
    {0xC4, "HM01",          true},   // CUT
    {0xC5, "HM02",          true},   // FLY
    {0xC6, "HM03",          true},   // SURF
    {0xC7, "HM04",          true},   // STRENGTH
    {0xC8, "HM05",          true},   // FLASH
    {0xC9, "TM01",          false},  // MEGA PUNCH
    {0xCA, "TM02",          false},  // RAZOR WIND
    {0xCB, "TM03",          false},  // SWORDS DANCE
    {0xCC, "TM04",          false},  // WHIRLWIND
    {0xCD, "TM05",          false},  // MEGA KICK
    {0xCE, "TM06",          false},  // TOXIC
    {0xCF, "TM07",          false},  // HORN DRILL
    {0xD0, "TM08",          false},  // BODY SLAM
    {0xD1, "TM09",          false},  // TAKE DOWN
    {0xD2, "TM10",          false},  // DOUBLE-EDGE
    {0xD3, "TM11",          false},  // BUBBLEBEAM
    {0xD4, "TM12",          false},  // WATER GUN
    {0xD5, "TM13",          false},  // ICE BEAM
    {0xD6, "TM14",          false},  // BLIZZARD
    {0xD7, "TM15",          false},  // HYPER BEAM
    {0xD8, "TM16",          false},  // PAY DAY
    {0xD9, "TM17",          false},  // SUBMISSION
    {0xDA, "TM18",          false},  // COUNTER
    {0xDB, "TM19",          false},  // SEISMIC TOSS
    {0xDC, "TM20",          false},  // RAGE
    {0xDD, "TM21",          false},  // MEGA DRAIN
    {0xDE, "TM22",          false},  // SOLARBEAM
    {0xDF, "TM23",          false},  // DRAGON RAGE
    {0xE0, "TM24",          false},  // THUNDERBOLT
    {0xE1, "TM25",          false},  // THUNDER
    {0xE2, "TM26",          false},  // EARTHQUAKE
    {0xE3, "TM27",          false},  // FISSURE
    {0xE4, "TM28",          false},  // DIG
    {0xE5, "TM29",          false},  // PSYCHIC
    {0xE6, "TM30",          false},  // TELEPORT
    {0xE7, "TM31",          false},  // MIMIC
    {0xE8, "TM32",          false},  // DOUBLE TEAM
    {0xE9, "TM33",          false},  // REFLECT
    {0xEA, "TM34",          false},  // BIDE
    {0xEB, "TM35",          false},  // METRONOME
    {0xEC, "TM36",          false},  // SELFDESTRUCT
    {0xED, "TM37",          false},  // EGG BOMB
    {0xEE, "TM38",          false},  // FIRE BLAST
    {0xEF, "TM39",          false},  // SWIFT
    {0xF0, "TM40",          false},  // SKULL BASH
    {0xF1, "TM41",          false},  // SOFTBOILED
    {0xF2, "TM42",          false},  // DREAM EATER
    {0xF3, "TM43",          false},  // SKY ATTACK
    {0xF4, "TM44",          false},  // REST
    {0xF5, "TM45",          false},  // THUNDER WAVE
    {0xF6, "TM46",          false},  // PSYWAVE
    {0xF7, "TM47",          false},  // EXPLOSION
    {0xF8, "TM48",          false},  // ROCK SLIDE
    {0xF9, "TM49",          false},  // TRI ATTACK
    {0xFA, "TM50",          false},  // SUBSTITUTE
};

// Ids the game prints as items but never gives to keep in the bag or the
// PC: the surfboard Surf uses ($07), the SAFARI BALL, counted apart during
// the Safari Game ($08), the badges ($15-$1C, which the save keeps as bits
// of their own), the unused $2C and $32 (the PP UP the game gives is $4F),
// and COIN, the coin case's count ($3B).
inline constexpr uint8_t kItemsNeverGiven[] = {0x07, 0x08, 0x15, 0x16, 0x17, 0x18, 0x19,
                                              0x1A, 0x1B, 0x1C, 0x2C, 0x32, 0x3B};

// The item with this id; nullptr for an id that is no item.
constexpr const Item* ItemOfId(uint8_t id) {
    for (const Item& item : kItems)
        if (item.id == id) return &item;
    return nullptr;
}

// Whether the game gives the item with this id to keep: one of the table's,
// and none of kItemsNeverGiven.
constexpr bool GameGivesItem(uint8_t id) {
    for (uint8_t never : kItemsNeverGiven)
        if (id == never) return false;
    return ItemOfId(id) != nullptr;
}

}  // namespace game
