#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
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
// The same with a nickname of the game's own codes (then 0x50 to the slot's end).
void AddPartyMember(std::vector<uint8_t>& image, const std::vector<uint8_t>& nickname);

// Nicknames as the games of the other international languages write them,
// in their own codes (the bytes 0xBA..0xE5 are other letters in each):
extern const std::vector<uint8_t> kBulbizarre;  // BULBIZARRE, the French games' BULBASAUR, 10 letters and no end mark
extern const std::vector<uint8_t> kBebe;        // Bébé: French (é 0xBC)
extern const std::vector<uint8_t> kKaefer;      // KÄFER: German (Ä 0xC0, which only its naming screen types)
extern const std::vector<uint8_t> kNandu;       // ÑANDÚ: Spanish (Ñ 0xCA, Ú 0xCE)
extern const std::vector<uint8_t> kCitta;       // CITTÀ: Italian (À 0xBE)

// Puts nickname into party slot index (0-based) of the international layout.
void PutPartyNickname(std::vector<uint8_t>& image, size_t index, const std::vector<uint8_t>& nickname);

// The sound save as a game of another language left it, sealed:
//   french   BULBASAUR not nicknamed, BULBIZARRE, and a copy nicknamed Bébé
//   german   BULBASAUR nicknamed KÄFER
//   spanish  BULBASAUR nicknamed ÑANDÚ
//   italian  BULBASAUR nicknamed CITTÀ
// Empty for another variant.
std::vector<uint8_t> SoundSaveOfLanguage(const std::string& variant);

// Boxes 2, 3 and 4 holding 3, 7 and 20 members (PutBox).
void PutBoxesOfThreeSevenAndTwenty(std::vector<uint8_t>& image);

// The sound save with those boxes and a party of BULBA, IVY and VENUS,
// sealed: a save with members in every kind of place a window shows.
std::vector<uint8_t> PartyOfThreeAndBoxes();

// The checksums as the game computes them, by summing the ranges here.
void SealMainData(std::vector<uint8_t>& image);
void SealBanks(std::vector<uint8_t>& image);

}  // namespace fixture
