#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A whole save of the Japanese games the game would take as it is, laid out
// byte by byte from the Japanese games' map with no help from the model: 6-byte
// names, the party at 0x2ED5, 8 boxes of 30 in blocks of 1382 bytes, the main
// checksum over 0x2598..0x3593 at 0x3594, one byte after each bank's boxes.
namespace fixture::japanese {

// Where the Japanese games keep what the tests look at.
constexpr size_t kPlayerName = 0x2598, kDexOwned = 0x259E, kDexSeen = 0x25B1, kBag = 0x25C4, kMoney = 0x25EE,
                 kRivalName = 0x25F1, kOptions = 0x25F7, kBadges = 0x25F8, kPlayerId = 0x25FB;
constexpr size_t kYellowBlockFirst = 0x26D2, kYellowBlockLast = 0x2751, kPikachuHappiness = 0x2712,
                 kPikachuMood = 0x2713;
constexpr size_t kPcItems = 0x27DC, kCurrentBox = 0x2842, kHallOfFameCount = 0x2844, kCoins = 0x2846,
                 kPlayerStarter = 0x29B9, kPlayTime = 0x2CA0;
constexpr size_t kDaycareInUse = 0x2CA7, kDaycareNickname = 0x2CA8, kDaycareOtName = 0x2CAE, kDaycareRecord = 0x2CB4;
constexpr size_t kPartyCount = 0x2ED5, kPartySpecies = 0x2ED6, kPartyRecords = 0x2EDD, kPartyOtNames = 0x2FE5,
                 kPartyNicknames = 0x3009, kCurrentBoxData = 0x302D;
constexpr size_t kChecksumFirst = 0x2598, kChecksumLast = 0x3593, kChecksumByte = 0x3594;
constexpr size_t kHallOfFame = 0x0598;
constexpr size_t kNameSlot = 6, kBoxRecordSize = 33, kPartyRecordSize = 44, kBoxSize = 1382, kBoxCapacity = 30;
// Within a box block.
constexpr size_t kBoxSpecies = 0x001, kBoxRecords = 0x020, kBoxOtNames = 0x3FE, kBoxNicknames = 0x4B2;
constexpr size_t kBanks[2] = {0x4000, 0x6000};
constexpr size_t kBankBytes[2] = {0x5598, 0x7598};

// The bank slot of box (0..7), 4 to a bank.
size_t BoxSlot(size_t box);

// Names as the games write them, 5 kana at most then 0x50, in 6 bytes.
extern const std::vector<uint8_t> kSatoshi;    // サトシ, the player
extern const std::vector<uint8_t> kShigeru;    // シゲル, the rival
extern const std::vector<uint8_t> kFushigidane;  // フシギダネ, BULBASAUR's name
extern const std::vector<uint8_t> kPikachu;    // ピカチュウ

// The 33 bytes of a box record: BULBASAUR (0x99) or PIKACHU (0x54) at level 5
// as the game makes one (the formula's HP, the level's experience, the
// learnset's moves with full PP), OT ID 0x1234.
std::vector<uint8_t> BoxRecord(uint8_t species);
// The 44 bytes of the same member in the party: the box record, level and
// stats by the formula.
std::vector<uint8_t> PartyRecord(uint8_t species);

// Noise where the game keeps what the model does not own; a trainer サトシ
// (ID 0x1234, 3000 money, 50 coins, one badge) with rival シゲル, a bag of 5
// POTIONs, no PC items, a party of BULBASAUR フシギダネ and PIKACHU ピカチュウ at
// level 5, the boxes formatted with box 1 current and empty and box 8 holding
// 29 BULBASAURs, PIKACHU at the Day Care, one team in the Hall of Fame
// (BULBASAUR and PIKACHU), Red/Green's starter byte, and the main checksum
// true. Each bank's byte is what the game writes after one write of its
// boxes over the noise byte there.
std::vector<uint8_t> SoundSave(size_t size = 32768);

// The same save of Japanese Yellow: PIKACHU is the starter, its happiness
// 90 and mood 128.
std::vector<uint8_t> SoundYellowSave();

// The sound save before the player ever changed boxes: box 1 current, the
// bit clear, and the banks holding what an older game left there.
std::vector<uint8_t> SaveWithBoxesNeverChanged();

// Lays a box block of count BULBASAURs フシギダネ of サトシ at offset.
void PutBox(std::vector<uint8_t>& image, size_t offset, uint8_t count);

// Adds species (BULBASAUR or PIKACHU, BoxRecord's) of サトシ, nicknamed
// nickname (6 bytes), after the party's last member.
void AddPartyMember(std::vector<uint8_t>& image, uint8_t species, const std::vector<uint8_t>& nickname);

// What the games sum: the complement of the 8-bit sum of image[first..last].
uint8_t Complement(const std::vector<uint8_t>& image, size_t first, size_t last);
// The main checksum made true.
void SealMainData(std::vector<uint8_t>& image);
// The byte the game writes after bank's boxes when it writes them once over
// old: 255 - (the boxes' sum + old) mod 256.
uint8_t BankByteAfterAWrite(const std::vector<uint8_t>& image, size_t bank, uint8_t old);

}  // namespace fixture::japanese
