#pragma once
#include <cstdint>

#include "game/GameCounts.h"
#include "game/SpeciesTable.h"

// Yellow gives a few species another catch rate than Red and Blue do; every
// other species has the same rate in all three games.
namespace game {

struct DexCatchRate {
    uint8_t dex;
    uint8_t catchRate;
};

inline constexpr DexCatchRate kYellowCatchRates[] = {
    // dex  catch
    {148,  27},  // DRAGONAIR
    {149,   9},  // DRAGONITE
};

// Every KADABRA Yellow creates or catches gets this byte in place of its
// catch rate (a byte the later games read as a held item).
inline constexpr uint8_t kYellowKadabraDex = 64;
inline constexpr uint8_t kYellowKadabraCatchByte = 0x60;

// Yellow's catch rate of the species with dex number 1..151; 0 for any
// other number.
constexpr uint8_t YellowCatchRate(uint8_t dex) {
    if (dex < 1 || dex > kSpeciesCount) return 0;
    for (const DexCatchRate& differs : kYellowCatchRates)
        if (differs.dex == dex) return differs.catchRate;
    return kSpecies[dex - 1].catchRate;
}

}  // namespace game
