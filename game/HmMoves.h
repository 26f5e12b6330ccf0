#pragma once
#include <cstdint>

// The moves the five HMs teach, by move number, in the order of the HMs:
// the game's Day Care refuses a Pokemon that knows one of them, as its PC
// refuses to release one.
namespace game {

inline constexpr uint8_t kHmMoves[] = {
    15,   // HM01 CUT
    19,   // HM02 FLY
    57,   // HM03 SURF
    70,   // HM04 STRENGTH
    148,  // HM05 FLASH
};

constexpr bool IsHmMove(uint8_t move) {
    for (uint8_t hm : kHmMoves)
        if (hm == move) return true;
    return false;
}

}  // namespace game
