#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/GameCounts.h"
#include "save/MemberSlot.h"
#include "save/RecordLayout.h"

// One Pokemon's record, field by field in the order the game lays it out: the
// 33 bytes a box or the Day Care keeps, and the 11 more (level and stats) a
// party member has.
namespace save {

// The four DVs a record keeps, 0..15 each; the HP DV is made of their low bits.
constexpr uint8_t kMaxDv = 15;
// The most stat experience the game lets a stat gather.
constexpr uint16_t kMaxStatExp = 65535;
struct Dvs {
    uint8_t attack = 0, defense = 0, speed = 0, special = 0;
    bool operator==(const Dvs&) const = default;
};
constexpr uint8_t HpDv(const Dvs& d) {
    return uint8_t((d.attack & 1) << 3 | (d.defense & 1) << 2 | (d.speed & 1) << 1 | (d.special & 1));
}

// The five stats in the order the record keeps them; stat experience, stats
// and base stats all come in this shape.
enum Stat : uint8_t { kHp, kAttack, kDefense, kSpeed, kSpecial };
constexpr size_t kStatCount = 5;
using StatValues = std::array<uint16_t, kStatCount>;

// A move slot holds 0 (empty) or a move number of the games.
constexpr uint8_t kLastMove = game::kMoveCount;

// A PP byte: the PP left in its low 6 bits, the PP Ups used in the 2 above.
constexpr uint8_t kPpLeftBits = 6;
constexpr uint8_t kMostPpLeft = (1u << kPpLeftBits) - 1;  // what the 6 bits hold
constexpr uint8_t kMaxPpUps = 3;
constexpr uint8_t PpLeft(uint8_t ppByte) { return ppByte & kMostPpLeft; }
constexpr uint8_t PpUps(uint8_t ppByte) { return ppByte >> kPpLeftBits; }
constexpr uint8_t PpByte(uint8_t left, uint8_t ups) { return uint8_t(ups << kPpLeftBits | (left & kMostPpLeft)); }

// The experience field's 24 bits hold up to this.
constexpr uint32_t kMostExperience = (1u << (8 * record::kExperienceSize)) - 1;

// The status byte: sleep turns in bits 0-2, then a bit for each other
// condition, named as the game prints it. The game keeps one at a time.
constexpr uint8_t kSleepTurns = 0x07;
struct StatusCondition {
    uint8_t bit;
    const char* name;
};
inline constexpr StatusCondition kStatusConditions[] = {
    {0x08, "PSN"},
    {0x10, "BRN"},
    {0x20, "FRZ"},
    {0x40, "PAR"},
};
constexpr bool IsOneCondition(uint8_t status) {
    if (status <= kSleepTurns) return true;
    for (const StatusCondition& c : kStatusConditions)
        if (status == c.bit) return true;
    return false;
}

struct PartyRecord {
    uint8_t species = 0;                // byte 0: the species byte, not the dex number
    uint16_t currentHp = 0;             // 1-2
    uint8_t boxLevel = 0;               // 3: the level the PC and the Day Care show
    uint8_t status = 0;                 // 4: sleep turns in bits 0-2, then PSN, BRN, FRZ, PAR
    uint8_t type1 = 0;                  // 5
    uint8_t type2 = 0;                  // 6
    uint8_t catchRate = 0;              // 7
    std::array<uint8_t, 4> moves{};     // 8-11, move numbers
    uint16_t otId = 0;                  // 12-13
    uint32_t experience = 0;            // 14-16, up to kMostExperience
    StatValues statExp{};               // 17-26
    Dvs dvs;                            // 27-28
    std::array<uint8_t, 4> pp{};        // 29-32, PP bytes of moves 1-4
    // The party's 11 bytes; a box record leaves them 0.
    uint8_t level = 0;                  // 33
    uint16_t maxHp = 0;                 // 34-35
    uint16_t attack = 0;                // 36-37
    uint16_t defense = 0;               // 38-39
    uint16_t speed = 0;                 // 40-41
    uint16_t special = 0;               // 42-43

    bool operator==(const PartyRecord&) const = default;
};

using RecordBytes = std::array<uint8_t, record::kPartyRecordSize>;

// The level a member shows where it is: the party keeps its own byte, the
// PC and the Day Care the box level.
constexpr uint8_t LevelIn(const PartyRecord& r, MemberPlace place) { return place == MemberPlace::Party ? r.level : r.boxLevel; }
constexpr uint8_t& LevelIn(PartyRecord& r, MemberPlace place) { return place == MemberPlace::Party ? r.level : r.boxLevel; }

StatValues StatsOf(const PartyRecord& record);
void SetStats(PartyRecord& record, const StatValues& stats);

// Multi-byte numbers are big-endian; experience keeps the bits its field holds. size
// is 44 for a party record, 33 for a box or Day Care one.
PartyRecord DecodeRecord(const uint8_t* bytes, size_t size = record::kPartyRecordSize);
void EncodeRecord(const PartyRecord& record, uint8_t* bytes, size_t size = record::kPartyRecordSize);

}  // namespace save
