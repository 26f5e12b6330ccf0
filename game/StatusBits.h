#pragma once
#include <cstdint>

// A Pokemon's status byte: the turns of sleep left in bits 0-2, then one bit
// per condition. The game sets one condition at a time.
namespace game {

constexpr uint8_t kSleepTurnsMask = 0x07;
constexpr uint8_t kMostSleepTurns = 7;
constexpr uint8_t kPoisoned = 0x08;
constexpr uint8_t kBurned = 0x10;
constexpr uint8_t kFrozen = 0x20;
constexpr uint8_t kParalysed = 0x40;

}  // namespace game
