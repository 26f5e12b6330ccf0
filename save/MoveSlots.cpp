/*
 * Computes PP limits from the move table and the PP Ups a PP byte counts, and keeps a record's
 * four slots as the game does. TakeMoves and WithPpUps write records. MovesPacked and
 * MovesKnownTwice only inspect them.
 */
#include "save/MoveSlots.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "game/GameCounts.h"
#include "game/MoveTable.h"

namespace save {

uint8_t FullPp(uint8_t move) {
    // Move 0 or past kMoveCount has full PP 0, so MostPp of it is 0 for any number of Ups.
    if (move == 0 || move > game::kMoveCount) return 0;
    return game::kMoves[move - 1].pp;
}

uint8_t MostPp(uint8_t move, uint8_t ups) {
    constexpr unsigned kMostBonus = 7;
    const unsigned full = FullPp(move);
    // Full PP 35 gets a bonus of 7 per Up, so 56 with 3 Ups. Full 40 is capped at 7 per Up, so 61.
    // Full 10 gets 2 per Up, so 16.
    return uint8_t(full + ups * std::min(full / 5, kMostBonus));
}

uint8_t MostPpLeft(uint8_t move, uint8_t ppByte) { return MostPp(move, PpUps(ppByte)); }

uint8_t WithPpUps(uint8_t move, uint8_t ppByte, uint8_t ups) {
    // Going from 1 Up to 3 on full PP 35 moves the most from 42 to 56, so 30 PP left becomes 44.
    const int most = MostPp(move, ups), moved = most - MostPpLeft(move, ppByte);
    return PpByte(uint8_t(std::clamp(PpLeft(ppByte) + moved, 0, most)), ups);
}

bool MovesPacked(const std::array<uint8_t, 4>& moves) {
    const auto firstEmpty = std::find(moves.begin(), moves.end(), 0);
    return std::all_of(firstEmpty, moves.end(), [](uint8_t move) { return move == 0; });
}

std::vector<RepeatedMove> MovesKnownTwice(const std::array<uint8_t, 4>& moves) {
    std::vector<RepeatedMove> repeated;
    for (size_t again = 1; again < moves.size(); ++again) {
        // Only earlier slots are searched, so each repeat pairs with the earliest slot knowing the
        // move.
        const auto first = std::find(moves.begin(), moves.begin() + long(again), moves[again]);
        if (moves[again] != 0 && first != moves.begin() + long(again))
            repeated.push_back({size_t(first - moves.begin()), again});
    }
    return repeated;
}

void TakeMoves(const std::array<std::optional<uint8_t>, 4>& chosen, PartyRecord& r) {
    std::array<std::pair<uint8_t, uint8_t>, 4> slots;  // move, PP
    for (size_t k = 0; k < slots.size(); ++k) {
        const uint8_t move = chosen[k].value_or(r.moves[k]);
        // An emptied slot gets FullPp(0), which is 0. A slot whose move did not change keeps its
        // whole PP byte.
        slots[k] = {move, move == r.moves[k] ? r.pp[k] : FullPp(move)};
    }
    // Packed to the front in their order, the empty slots after them (a
    // stable partition, done by hand: the standard one takes a buffer from
    // the heap for four pairs).
    size_t packed = 0;
    for (const bool known : {true, false})
        for (const auto& [move, pp] : slots)
            if ((move != 0) == known) {
                r.moves[packed] = move;
                r.pp[packed] = pp;
                ++packed;
            }
}

}  // namespace save
