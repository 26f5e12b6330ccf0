#include "save/ExperienceCurve.h"

namespace save {

namespace {

// The games' formulas for levels 2..100; only the cubic term is divided.
int64_t Formula(game::GrowthRate rate, int64_t n) {
    const int64_t cube = n * n * n;
    switch (rate) {
        case game::kMediumFast: return cube;
        case game::kMediumSlow: return 6 * cube / 5 - 15 * n * n + 100 * n - 140;
        case game::kFast: return 4 * cube / 5;
        case game::kSlow: return 5 * cube / 4;
    }
    return cube;
}

}  // namespace

uint32_t LeastExperienceOfLevel(game::GrowthRate rate, uint8_t level) {
    // The medium slow formula goes below zero at level 1; the game never asks it.
    return level <= 1 ? 0 : uint32_t(Formula(rate, level));
}

uint32_t MostExperience(game::GrowthRate rate) { return LeastExperienceOfLevel(rate, kMostLevel); }

uint8_t LevelOfExperience(game::GrowthRate rate, uint32_t experience) {
    uint8_t level = 1;
    while (level < kMostLevel && LeastExperienceOfLevel(rate, uint8_t(level + 1)) <= experience) ++level;
    return level;
}

}  // namespace save
