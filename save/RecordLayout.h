#pragma once
#include <cstddef>
#include <cstdint>

// Byte positions inside a Pokemon's record, the same in every layout of the
// save. A box or the Day Care keeps the first part; the party's record is
// that part followed by the level and the five stats, as the game builds one
// from the other.
namespace save {

constexpr uint8_t kMoveSlots = 4;

namespace record {
constexpr size_t kSpecies = 0;
constexpr size_t kCurrentHp = 1;   // 16-bit
constexpr size_t kBoxLevel = 3;
constexpr size_t kStatus = 4;
constexpr size_t kType1 = 5;
constexpr size_t kType2 = 6;
constexpr size_t kCatchRate = 7;
constexpr size_t kMoves = 8;       // four bytes, move 1 first
constexpr size_t kOtId = kMoves + kMoveSlots;  // 16-bit
constexpr size_t kExperience = kOtId + 2;
constexpr size_t kExperienceSize = 3;          // 24 bits
constexpr size_t kStatExp = kExperience + kExperienceSize;  // five 16-bit values
constexpr size_t kDvs = kStatExp + 2 * 5;      // two bytes
constexpr size_t kPp = kDvs + 2;               // four bytes, move 1 first
constexpr size_t kBoxRecordSize = kPp + kMoveSlots;
constexpr size_t kLevel = kBoxRecordSize;
constexpr size_t kStatHp = kLevel + 1;  // 16-bit, as are the four stats after it
constexpr size_t kAttack = kStatHp + 2;
constexpr size_t kDefense = kAttack + 2;
constexpr size_t kSpeed = kDefense + 2;
constexpr size_t kSpecial = kSpeed + 2;
constexpr size_t kPartyRecordSize = kSpecial + 2;
static_assert(kBoxRecordSize == 33 && kPartyRecordSize == 44, "the games' record sizes");
}  // namespace record

}  // namespace save
