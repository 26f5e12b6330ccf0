/*
 * Builds the two 256-entry lookups between dex numbers and species bytes, each by one pass over
 * the species table.
 */
#include "game/SpeciesIndex.h"

#include "game/SpeciesTable.h"

namespace game {

namespace {

constexpr std::array<uint8_t, 256> InternalOfDex() {
    // Zero start leaves every index that no species names at 0.
    std::array<uint8_t, 256> map{};
    for (const Species& s : kSpecies) map[s.dex] = s.internal;
    return map;
}

constexpr std::array<uint8_t, 256> DexOfInternal() {
    std::array<uint8_t, 256> map{};
    for (const Species& s : kSpecies) map[s.internal] = s.dex;
    return map;
}

}  // namespace

const std::array<uint8_t, 256> kInternalOfDex = InternalOfDex();
const std::array<uint8_t, 256> kDexOfInternal = DexOfInternal();

}  // namespace game
