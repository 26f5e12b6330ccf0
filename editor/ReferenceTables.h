#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/GameCounts.h"

// What the editor derives from the species and move tables: the rows its
// choosers list and the maps between the games' numbers. A move row reads
// "NAME         #NNN" (name padded to 13 columns, move number), a species row
// "NAME       #NNN" (name padded to 11 columns, dex number); each is followed
// by a zero byte.
namespace editor {

constexpr size_t kMoveRowCount = game::kMoveCount + 1;
constexpr size_t kMoveRowSize = 18;
constexpr size_t kSpeciesRowCount = game::kSpeciesCount;
constexpr size_t kSpeciesRowSize = 16;

using MoveRow = std::array<char, kMoveRowSize>;
using SpeciesRow = std::array<char, kSpeciesRowSize>;

// Row 0 is the empty slot, number 0; rows 1..165 in ascending order of their text.
extern const std::array<MoveRow, kMoveRowCount> kMoveRows;
// In ascending order of their text.
extern const std::array<SpeciesRow, kSpeciesRowCount> kSpeciesRows;

// Move number of each move row.
extern const std::array<uint8_t, kMoveRowCount> kMoveNumberOfRow;
// Move row of each byte a move slot may hold; 0 where no row carries it.
extern const std::array<uint8_t, 256> kMoveRowOfNumber;
// Dex number of each species row.
extern const std::array<uint8_t, kSpeciesRowCount> kDexOfSpeciesRow;
// Species row of each dex number; entry = dex number - 1.
extern const std::array<uint8_t, kSpeciesRowCount> kSpeciesRowOfDex;

}  // namespace editor
