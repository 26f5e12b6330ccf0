/*
 * Writes moves as the game's learnset walk does: MovesOfNewPokemon seeds the level-one moves with
 * full PP, then hands them to LearnedByLevel, which adds each level-up move of a level above after
 * and up to level.
 */
#include "save/NewPokemonMoves.h"

#include <algorithm>

#include "game/Learnsets.h"
#include "save/MoveSlots.h"

namespace save {

namespace {

const game::Learnset& LearnsetOf(uint8_t dex, Edition edition) {
    return edition == Edition::Yellow ? game::YellowLearnset(dex) : game::RedBlueLearnset(dex);
}

}  // namespace

NewMoves LearnedByLevel(const NewMoves& known, uint8_t dex, uint8_t after, uint8_t level, Edition edition) {
    NewMoves m = known;
    for (const game::LevelMove& entry : LearnsetOf(dex, edition).byLevel) {
        if (entry.level == 0 || entry.level > level) break;
        if (entry.level <= after) continue;
        if (std::find(m.moves.begin(), m.moves.end(), entry.move) != m.moves.end()) continue;
        auto slot = std::find(m.moves.begin(), m.moves.end(), 0);
        if (slot == m.moves.end()) {
            // With all four slots full, both arrays rotate left together so each PP byte stays
            // with its move: moves A B C D become B C D A, and the new move then overwrites the
            // last slot.
            std::rotate(m.moves.begin(), m.moves.begin() + 1, m.moves.end());
            std::rotate(m.pp.begin(), m.pp.begin() + 1, m.pp.end());
            slot = m.moves.end() - 1;
        }
        *slot = entry.move;
        m.pp[size_t(slot - m.moves.begin())] = FullPp(entry.move);
    }
    return m;
}

NewMoves MovesOfNewPokemon(uint8_t dex, uint8_t level, Edition edition) {
    NewMoves first;
    first.moves = LearnsetOf(dex, edition).levelOne;
    for (size_t k = 0; k < first.moves.size(); ++k) first.pp[k] = FullPp(first.moves[k]);
    return LearnedByLevel(first, dex, 0, level, edition);
}

}  // namespace save
