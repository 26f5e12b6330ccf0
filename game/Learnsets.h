#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The moves the games give a Pokemon they create: each species' four level-1
// moves (kept with its base stats) and the moves it learns by level (kept
// after its evolutions, as level and move pairs ended by a level 0). Red and
// Blue share one table; Yellow differs for 26 species.
namespace game {

// The most level-up moves any species has in any of the three games.
constexpr size_t kMostLevelMoves = 9;

struct LevelMove {
    uint8_t level = 0;  // 0 ends the list
    uint8_t move = 0;   // move number
};

struct Learnset {
    uint8_t dex = 0;
    std::array<uint8_t, 4> levelOne{};  // move numbers, packed from the first slot, 0 for an empty one
    // In the order the game stores them, which is by level except where the
    // game's own data is not (Yellow's PRIMEAPE), and ended by a level 0.
    std::array<LevelMove, kMostLevelMoves + 1> byLevel{};
};

// The learnset of the species with dex number 1..151.
const Learnset& RedBlueLearnset(uint8_t dex);
const Learnset& YellowLearnset(uint8_t dex);

}  // namespace game
