#include "save/NewPokemonMoves.h"

#include <algorithm>

#include "game/Learnsets.h"
#include "save/MoveSlots.h"

namespace save {

NewMoves MovesOfNewPokemon(uint8_t dex, uint8_t level, Edition edition) {
    const game::Learnset& set = edition == Edition::Yellow ? game::YellowLearnset(dex) : game::RedBlueLearnset(dex);
    NewMoves m;
    m.moves = set.levelOne;
    for (const game::LevelMove& entry : set.byLevel) {
        if (entry.level == 0 || entry.level > level) break;
        if (std::find(m.moves.begin(), m.moves.end(), entry.move) != m.moves.end()) continue;
        const auto empty = std::find(m.moves.begin(), m.moves.end(), 0);
        if (empty != m.moves.end()) {
            *empty = entry.move;
        } else {
            std::rotate(m.moves.begin(), m.moves.begin() + 1, m.moves.end());
            m.moves.back() = entry.move;
        }
    }
    for (size_t k = 0; k < m.moves.size(); ++k) m.pp[k] = FullPp(m.moves[k]);
    return m;
}

}  // namespace save
