#pragma once
#include <array>
#include <cstdint>

#include "save/Edition.h"

// The moves the game writes from a species' learnset in the edition that
// writes them: those of a Pokemon it creates (a gift, a trade, a catch, a
// wild encounter), and those one learns in the Day Care.
namespace save {

struct NewMoves {
    std::array<uint8_t, 4> moves{};  // move numbers, packed from the first slot, 0 for an empty one
    std::array<uint8_t, 4> pp{};     // the PP byte of each; 0 for an empty slot
};

// The game's walk through the level-up moves of dex (1..151), from known on:
// each move of a level above after and up to level, in the order the game
// stores them, up to the first one of a level above level (the game stops
// there, even where a later one would be of a lower level), each move known
// already skipped. A move goes into the first empty slot with its full PP
// and no PP Up; with four known, the four moves and their PP bytes (PP Ups
// included) move up one, the first is forgotten and the new move comes
// last. Yellow's learnsets for Edition::Yellow, Red's and Blue's otherwise
// (an Unknown save is most likely theirs).
NewMoves LearnedByLevel(const NewMoves& known, uint8_t dex, uint8_t after, uint8_t level, Edition edition);

// The moves of a new Pokemon of dex (1..151) at level (1..100): its level-1
// moves with their full PP, then the walk above over every level up to
// level. Each slot's PP is its move's full PP, with no PP Up.
NewMoves MovesOfNewPokemon(uint8_t dex, uint8_t level, Edition edition);

}  // namespace save
