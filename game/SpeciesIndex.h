#pragma once
#include <array>
#include <cstdint>

// The two numbers of a species: the byte the save stores and the dex number.
namespace game {

// Species byte of each dex number; 0 for entry 0 and above 151.
extern const std::array<uint8_t, 256> kInternalOfDex;
// Dex number of each species byte; 0 where the byte is no species.
extern const std::array<uint8_t, 256> kDexOfInternal;

}  // namespace game
