#include "save/StatFormula.h"

#include <algorithm>

#include "game/SpeciesTable.h"

namespace save {

uint8_t StatExpBonus(uint16_t statExp) {
    uint32_t root = 1;
    while (root < 255 && root * root < statExp) ++root;
    return uint8_t(root / 4);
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
