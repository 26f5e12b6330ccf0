#pragma once
#include <cstdint>

// How many species and moves the games have, as every language's games have
// them: the tables list exactly these (game/TablesAreSound.cpp), and every
// bound of a dex number, a species byte or a move number is read here.
namespace game {

// Dex numbers run 1..151; the Pokedex keeps a bit for each.
constexpr uint8_t kSpeciesCount = 151;
// Species bytes run 1..190; the 39 bytes among them that no species has are
// the games' unused entries.
constexpr uint8_t kLastSpeciesByte = 190;
// Move numbers run 1..165; a move slot of 0 holds none.
constexpr uint8_t kMoveCount = 165;
// Levels run 1..100: the experience curves end there.
constexpr uint8_t kMaxLevel = 100;

}  // namespace game
