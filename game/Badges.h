#pragma once
#include <cstdint>

// The eight badges, one line each in the order of their bit in the badges
// byte, named as the game names them without "BADGE", with the level up to
// which they make traded Pokemon obey (0: this badge does not change it).
namespace game {

struct Badge {
    uint8_t bit;
    const char* name;
    uint8_t obeyUpTo;
};

inline constexpr Badge kBadges[] = {
    //  bit  name        obey up to
    {0, "BOULDER", 0},
    {1, "CASCADE", 30},
    {2, "THUNDER", 0},
    {3, "RAINBOW", 50},
    {4, "SOUL", 0},
    {5, "MARSH", 70},
    {6, "VOLCANO", 0},
    {7, "EARTH", 255},  // all obey
};

// Traded Pokemon obey up to this level without a badge that raises it.
constexpr uint8_t kObeyWithoutBadges = 10;

// The level up to which traded Pokemon obey a player with badges: the
// highest any of them gives.
constexpr uint8_t ObeyUpTo(uint8_t badges) {
    uint8_t level = kObeyWithoutBadges;
    for (const Badge& b : kBadges)
        if ((badges >> b.bit & 1) && b.obeyUpTo > level) level = b.obeyUpTo;
    return level;
}

}  // namespace game
