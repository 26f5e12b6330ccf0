#include "save/MoveSlots.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "game/GameCounts.h"
#include "game/MoveTable.h"

namespace save {

uint8_t FullPp(uint8_t move) {
    if (move == 0 || move > game::kMoveCount) return 0;
    return game::kMoves[move - 1].pp;
}

uint8_t MaxPp(uint8_t move, uint8_t ups) {
    constexpr unsigned kMostPp = 61;
    const unsigned full = FullPp(move);
    return uint8_t(std::min(full + ups * (full / 5), kMostPp));
}

uint8_t MostPpLeft(uint8_t move, uint8_t ppByte) { return MaxPp(move, PpUps(ppByte)); }

bool MovesPacked(const std::array<uint8_t, 4>& moves) {
    const auto firstEmpty = std::find(moves.begin(), moves.end(), 0);
    return std::all_of(firstEmpty, moves.end(), [](uint8_t move) { return move == 0; });
}

void TakeMoves(const std::array<std::optional<uint8_t>, 4>& chosen, PartyRecord& r) {
    std::array<std::pair<uint8_t, uint8_t>, 4> slots;  // move, PP
    for (size_t k = 0; k < slots.size(); ++k) {
        const uint8_t move = chosen[k].value_or(r.moves[k]);
        slots[k] = {move, move == r.moves[k] ? r.pp[k] : FullPp(move)};
    }
    std::stable_partition(slots.begin(), slots.end(), [](const auto& slot) { return slot.first != 0; });
    for (size_t k = 0; k < slots.size(); ++k) std::tie(r.moves[k], r.pp[k]) = slots[k];
}

}  // namespace save
