#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Saves of the French, German, Spanish and Italian games, laid out byte by
// byte with no help from the model: the international layout of the sound
// save (support/SoundSave.h), with a first member whose nickname is written
// in the character map of its language's games.
namespace fixture::european {

// Nicknames as each language's games write them, without their end mark.
extern const std::vector<uint8_t> kKaefer;  // KÄFER: Ä is 0xC0 in French and German
extern const std::vector<uint8_t> kGlurak;  // GLURAK, the German games' CHARIZARD
extern const std::vector<uint8_t> kLeo;     // Léo: é is 0xBC in every European map but English ('l)
extern const std::vector<uint8_t> kPena;    // PEÑA: Ñ is 0xCA in Spanish and Italian
extern const std::vector<uint8_t> kFalo;    // FALÒ: Ò is 0xCB in Spanish and Italian

// Where the party's first member and its names lie.
constexpr size_t kFirstRecord = 0x2F34, kFirstOtName = 0x303C, kFirstNickname = 0x307E, kNameSlot = 11;

// The 44 bytes of a CHARIZARD at level 5 of trainer 4660, as the game makes
// one: FIRE and FLYING, SCRATCH and GROWL at full PP, experience 135 (medium
// slow), DVs and stat experience 0, and the formula's stats (HP 22, Attack
// 13, Defense 12, Speed 15, Special 13).
std::vector<uint8_t> CharizardRecord();

// The sound save whose party is that CHARIZARD, nicknamed nickname, and a
// BULBASAUR BULBA of the sound save after it, both of ASH; CHARIZARD owned
// and seen, and entered once in the Hall of Fame, alone; every checksum true.
std::vector<uint8_t> SaveWithCharizard(const std::vector<uint8_t>& nickname);

}  // namespace fixture::european
