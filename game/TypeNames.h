#pragma once
#include <cstdint>

// The types by the code a record stores, as the games name them; the codes
// 0x09..0x13 are no type (the game prints them as NORMAL).
namespace game {

struct TypeName {
    uint8_t code;
    const char* name;
};

inline constexpr TypeName kTypeNames[] = {
    {0x00, "NORMAL"},
    {0x01, "FIGHTING"},
    {0x02, "FLYING"},
    {0x03, "POISON"},
    {0x04, "GROUND"},
    {0x05, "ROCK"},
    {0x06, "BIRD"},  // no species has it
    {0x07, "BUG"},
    {0x08, "GHOST"},
    {0x14, "FIRE"},
    {0x15, "WATER"},
    {0x16, "GRASS"},
    {0x17, "ELECTRIC"},
    {0x18, "PSYCHIC"},
    {0x19, "ICE"},
    {0x1A, "DRAGON"},
};

constexpr bool IsType(uint8_t code) {
    for (const TypeName& t : kTypeNames)
        if (t.code == code) return true;
    return false;
}

}  // namespace game
