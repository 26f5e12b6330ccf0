#pragma once
#include <cstdint>
#include <vector>

// A party the way a player walks into a Pokemon Center with it, and the
// bytes the Center's heal leaves, both typed from the save's map and the
// game's heal rule, with no help from the model.
namespace fixture {

// The sound save (BULBASAUR, max HP 19, TACKLE base PP 35 and GROWL base PP
// 40) with three party members, sealed:
//   1 BULBA  HP 7, poisoned, TACKLE with 3 PP Ups and 10 PP left, GROWL 12 left
//   2 IVY    fainted (HP 0), TACKLE with 1 PP Up and 0 left, GROWL full
//   3 VENUS  HP full, asleep 3 turns, GROWL with 2 PP Ups and 20 left
std::vector<uint8_t> WoundedParty();

// WoundedParty after the Center's heal, sealed as the game's save seals it:
//   1 HP 19, status 0, TACKLE 3 Ups and 35 + 3 x 7 = 56 left, GROWL 40
//   2 HP 19, TACKLE 1 Up and 35 + 7 = 42 left
//   3 status 0, GROWL 2 Ups and 40 + 2 x 7 = 54 left
std::vector<uint8_t> WoundedPartyHealed();

}  // namespace fixture
