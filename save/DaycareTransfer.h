#pragma once
#include <cstddef>
#include <optional>

#include "save/Edition.h"
#include "save/Member.h"

// A member between the party and the Day Care, as the game's Day Care
// takes it in and gives it back (without its fee).
namespace save {

// The first move slot (0..3) of member that holds an HM's move: the game's
// Day Care refuses such a member. None where it knows no HM move.
std::optional<size_t> HmMoveSlot(const Member& member);

// Into the Day Care the member goes as into a box (save/PcTransfer.h
// Deposited): its box level, the level it was left at, takes its level.

// Out of the Day Care, in edition, where it grew on what it gained while
// there: its experience at most that of level 100, its level (both level
// bytes) the one that experience gives, its stats computed for that level
// with its stat experience; the moves of every level above the one it was
// left at and up to the new one learned as the game's walk learns them
// (save/NewPokemonMoves.h); its HP the new maximum; its status kept.
Member TakenFromDaycare(const Member& daycareMember, Edition edition);

}  // namespace save
