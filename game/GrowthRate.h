#pragma once

namespace game {

// How much experience a species needs for each level.
enum class GrowthRate {
    kMediumFast,
    kMediumSlow,
    kFast,
    kSlow,
};

using enum GrowthRate;

}  // namespace game
