#pragma once
#include <cstdint>

#include "save/PartyRecord.h"

// The game's stats: computed from the species' base stats, the DVs, the stat
// experience and the level, whenever the game recomputes them (a level up, a
// vitamin, an evolution, a withdrawal from a box).
namespace save {

constexpr uint16_t kMostStat = 999;

// The stat's bonus from stat experience: the square root, rounded up and at
// most 255, divided by 4.
uint8_t StatExpBonus(uint16_t statExp);

// All five stats of dex (1..151) at level (1..100).
StatValues StatsByFormula(uint8_t dex, const Dvs& dvs, const StatValues& statExp, uint8_t level);

}  // namespace save
