#pragma once
#include <cstdint>

#include "game/GameCounts.h"
#include "game/GrowthRate.h"

// The experience the games ask of each level, by growth rate.
namespace save {

using game::kMaxLevel;

// The least experience of level (1..100): what the game compares a member's
// experience with. Level 1 needs none.
uint32_t LeastExperienceOfLevel(game::GrowthRate rate, uint8_t level);

// The most experience a member of rate keeps: level 100's least. The edits
// hold a member to it and the findings find a member beyond it.
uint32_t MostExperience(game::GrowthRate rate);

// The level the game derives from experience, as it does at every
// experience gain: the highest level whose least experience it reaches.
uint8_t LevelOfExperience(game::GrowthRate rate, uint32_t experience);

}  // namespace save
