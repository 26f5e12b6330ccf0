#pragma once
#include <array>
#include <cstdint>

#include "save/Edition.h"

// The moves the game gives a Pokemon it creates (a gift, a trade, a catch, a
// wild encounter), from its species' learnset in the edition that creates it.
namespace save {

struct NewMoves {
    std::array<uint8_t, 4> moves{};  // move numbers, packed from the first slot, 0 for an empty one
    std::array<uint8_t, 4> pp{};     // full PP of each, no PP Up; 0 for an empty slot
};

// The moves of a new Pokemon of dex (1..151) at level (1..100): its level-1
// moves, then each level-up move in the order the game stores them up to
// the first one of a level above level (the game stops there, even where a
// later one would be of a lower level), each move it knows already skipped;
// a fifth move pushes out the oldest. Yellow's learnsets for Edition::Yellow,
// Red's and Blue's otherwise (an Unknown save is most likely theirs).
NewMoves MovesOfNewPokemon(uint8_t dex, uint8_t level, Edition edition);

}  // namespace save
