#include "save/ExperienceCurve.h"

namespace save {

namespace {

// The games' formulas for levels 2..100; only the cubic term is divided.
int64_t Formula(core::GrowthRate rate, int64_t n) {
    const int64_t cube = n * n * n;
    switch (rate) {
        case core::kMediumFast: return cube;
        case core::kMediumSlow: return 6 * cube / 5 - 15 * n * n + 100 * n - 140;
        case core::kFast: return 4 * cube / 5;
        case core::kSlow: return 5 * cube / 4;
    }
    return cube;
}

}  // namespace

uint32_t LeastExperienceOfLevel(core::GrowthRate rate, uint8_t level) {
    // The medium slow formula goes below zero at level 1; the game never asks it.
    return level <= 1 ? 0 : uint32_t(Formula(rate, level));
}

uint8_t LevelOfExperience(core::GrowthRate rate, uint32_t experience) {
    uint8_t level = 1;
    while (level < kMaxLevel && LeastExperienceOfLevel(rate, uint8_t(level + 1)) <= experience) ++level;
    return level;
}

}  // namespace save
