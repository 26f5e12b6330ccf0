#include "save/StatFormula.h"

#include <algorithm>
#include <cmath>

#include "game/SpeciesTable.h"

namespace save {

uint8_t StatExpBonus(uint16_t statExp) {
    // The game counts the root up from 1 to the first whose square reaches
    // the stat experience, stopping at 255: the same root, from the floating
    // one, where counting took up to 255 steps for each of five stats.
    uint32_t root = uint32_t(std::sqrt(double(statExp)));
    if (root * root < statExp) ++root;
    return uint8_t(std::clamp<uint32_t>(root, 1, 255) / 4);
}

StatValues StatsByFormula(uint8_t dex, const Dvs& dvs, const StatValues& statExp, uint8_t level) {
    const game::BaseStats& b = game::kSpecies[dex - 1].base;
    const uint8_t base[kStatCount] = {b.hp, b.attack, b.defense, b.speed, b.special};
    const uint8_t dv[kStatCount] = {HpDv(dvs), dvs.attack, dvs.defense, dvs.speed, dvs.special};
    StatValues stats{};
    for (size_t s = 0; s < kStatCount; ++s) {
        const uint32_t grown = ((base[s] + dv[s]) * 2u + StatExpBonus(statExp[s])) * level / 100;
        stats[s] = uint16_t(std::min<uint32_t>(grown + (s == kHp ? level + 10u : 5u), kMostStat));
    }
    return stats;
}

}  // namespace save
