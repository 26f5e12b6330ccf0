#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A whole save the game would take as it is, laid out byte by byte from the
// save's map with no help from the model: tests break one thing in it and
// look for exactly that.
namespace fixture {

// Noise where the game keeps what the model does not own; a trainer ASH
// (id 4660, 3000 money, 50 coins, 1 badge) with rival GARY, a bag of 5
// POTIONs, no PC items, a party of one BULBASAUR at level 5 whose stats are
// the formula's, the boxes formatted with box 1 current and empty, an empty
// Day Care, no Hall of Fame, and every checksum true.
std::vector<uint8_t> SoundSave(size_t size = 32768);

// The 33 bytes of a box record of a sound member: BULBASAUR, level 5,
// experience 135, TACKLE and GROWL with full PP, DVs and stat experience 0.
std::vector<uint8_t> SoundBoxRecord(uint8_t species = 0x99);

// Lays a box block of count members (SoundBoxRecord, nicknamed "BULBA",
// OT "ASH") at offset.
void PutBox(std::vector<uint8_t>& image, size_t offset, uint8_t count);

// Adds a copy of the party's first member, nicknamed nickname, after the
// party's last member.
void AddPartyMember(std::vector<uint8_t>& image, const char* nickname);

// Boxes 2, 3 and 4 holding 3, 7 and 20 members (PutBox).
void PutBoxesOfThreeSevenAndTwenty(std::vector<uint8_t>& image);

// The sound save with those boxes and a party of BULBA, IVY and VENUS,
// sealed: a save with members in every kind of place a window shows.
std::vector<uint8_t> PartyOfThreeAndBoxes();

// The checksums as the game computes them, by summing the ranges here.
void SealMainData(std::vector<uint8_t>& image);
void SealBanks(std::vector<uint8_t>& image);

}  // namespace fixture
