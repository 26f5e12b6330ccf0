#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "save/PartyRecord.h"

namespace save {

// Full PP of a move as the game teaches it, with no PP Up; 0 for no move.
uint8_t FullPp(uint8_t move);

// The most PP a move holds after ups PP Ups (0..3): its full PP and the
// bonus of each Up, a fifth of its full PP, rounded down, at most 7.
uint8_t MostPp(uint8_t move, uint8_t ups);

// The most PP a slot of move may have left: MostPp with the PP Ups its PP
// byte counts. The edits hold a slot to it and the findings find one beyond it.
uint8_t MostPpLeft(uint8_t move, uint8_t ppByte);

// The PP byte of a slot of move that held ppByte, with its PP Ups made ups.
// The PP left move by as much as the most PP moved, as the game's PP UP adds
// its bonus to both: the PP spent stay spent, and taking Ups away again
// undoes them. The PP left are kept within 0 and the new most.
uint8_t WithPpUps(uint8_t move, uint8_t ppByte, uint8_t ups);

// Whether the moves stand as the game keeps them, packed from the first
// slot: the game cannot choose a move after an empty slot. The edits hold a
// member to it and the findings find a member that is not.
bool MovesPacked(const std::array<uint8_t, 4>& moves);

// A move a member knows a second time: the slot that knows it first and the
// slot that repeats it (0..3).
struct RepeatedMove {
    size_t first = 0, again = 0;
    bool operator==(const RepeatedMove&) const = default;
};

// Every slot whose move an earlier slot knows already, in slot order, each
// with the first slot that knows it; empty slots repeat nothing. The game
// teaches no move a member knows, so it never makes one: the edits refuse
// them and the findings find them.
std::vector<RepeatedMove> MovesKnownTwice(const std::array<uint8_t, 4>& moves);

// Takes the chosen moves into the record as the game keeps them. A slot
// given a move other than the one it held gets that move's full PP, an
// emptied slot PP 0, and an unchanged slot keeps its PP byte (PP Ups and
// PP spent included). Then the moves are packed from slot 0 on, each with
// its PP, the empty slots last: the game cannot choose a move after an
// empty slot. A slot left unset keeps its move.
void TakeMoves(const std::array<std::optional<uint8_t>, 4>& chosen, PartyRecord& record);

}  // namespace save
