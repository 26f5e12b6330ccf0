#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/GameCounts.h"
#include "save/SaveLayout.h"

// The Pokedex's owned and seen flags: a bit per dex number, 19 bytes each;
// the last byte's top bit is no species and is kept as it is.
namespace save {

constexpr size_t kDexFlagBytes = (game::kSpeciesCount + 7) / 8;

struct Pokedex {
    std::array<uint8_t, kDexFlagBytes> owned{};
    std::array<uint8_t, kDexFlagBytes> seen{};
    bool operator==(const Pokedex&) const = default;
};

Pokedex ReadPokedex(std::span<const uint8_t> image, const SaveLayout& layout);
void WritePokedex(std::span<uint8_t> image, const SaveLayout& layout, const Pokedex& pokedex);

// The dex numbers whose bit is set, in dex order.
std::vector<uint8_t> DexNumbersIn(const std::array<uint8_t, kDexFlagBytes>& flags);
// flags with exactly the bits of dex, but the unused top bit as it was.
std::array<uint8_t, kDexFlagBytes> WithDexNumbers(const std::array<uint8_t, kDexFlagBytes>& flags,
                                                  const std::vector<uint8_t>& dex);

}  // namespace save
