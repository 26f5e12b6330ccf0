/*
 * Converts between a PartyRecord and its bytes at the offsets record:: names, with Read16/Read24
 * and Write16/Write24 for multi-byte fields. Decode and encode walk the same fields in the same
 * order. A size below the party record's length stops both after the shared box fields: decode
 * then leaves level and stats at 0, and encode leaves those bytes unwritten.
 */
#include "save/PartyRecord.h"

#include <algorithm>

#include "save/BigEndian.h"
#include "save/RecordLayout.h"

namespace save {

// This order and SetStats' order both follow the Stat enum, so passing StatsOf(r) to SetStats
// writes back the same five stats.
StatValues StatsOf(const PartyRecord& r) { return {r.maxHp, r.attack, r.defense, r.speed, r.special}; }

void SetStats(PartyRecord& r, const StatValues& s) {
    r.maxHp = s[kHp];
    r.attack = s[kAttack];
    r.defense = s[kDefense];
    r.speed = s[kSpeed];
    r.special = s[kSpecial];
}

PartyRecord DecodeRecord(const uint8_t* b, size_t size) {
    PartyRecord r;
    r.species = b[record::kSpecies];
    r.currentHp = uint16_t(Read16(b + record::kCurrentHp));
    r.boxLevel = b[record::kBoxLevel];
    r.status = b[record::kStatus];
    r.type1 = b[record::kType1];
    r.type2 = b[record::kType2];
    r.catchRate = b[record::kCatchRate];
    std::copy_n(b + record::kMoves, r.moves.size(), r.moves.begin());
    r.otId = uint16_t(Read16(b + record::kOtId));
    r.experience = Read24(b + record::kExperience);
    for (size_t s = 0; s < kStatCount; ++s) r.statExp[s] = uint16_t(Read16(b + record::kStatExp + 2 * s));
    // Two bytes hold the four DVs, high nibble first: bytes 0xA3 0x5F give attack 10, defense 3,
    // speed 5 and special 15.
    r.dvs = {uint8_t(b[record::kDvs] >> 4), uint8_t(b[record::kDvs] & 0x0F), uint8_t(b[record::kDvs + 1] >> 4),
             uint8_t(b[record::kDvs + 1] & 0x0F)};
    std::copy_n(b + record::kPp, r.pp.size(), r.pp.begin());
    if (size < record::kPartyRecordSize) return r;
    r.level = b[record::kLevel];
    r.maxHp = uint16_t(Read16(b + record::kStatHp));
    r.attack = uint16_t(Read16(b + record::kAttack));
    r.defense = uint16_t(Read16(b + record::kDefense));
    r.speed = uint16_t(Read16(b + record::kSpeed));
    r.special = uint16_t(Read16(b + record::kSpecial));
    return r;
}

void EncodeRecord(const PartyRecord& r, uint8_t* b, size_t size) {
    b[record::kSpecies] = r.species;
    Write16(b + record::kCurrentHp, r.currentHp);
    b[record::kBoxLevel] = r.boxLevel;
    b[record::kStatus] = r.status;
    b[record::kType1] = r.type1;
    b[record::kType2] = r.type2;
    b[record::kCatchRate] = r.catchRate;
    std::copy(r.moves.begin(), r.moves.end(), b + record::kMoves);
    Write16(b + record::kOtId, r.otId);
    Write24(b + record::kExperience, r.experience);
    for (size_t s = 0; s < kStatCount; ++s) Write16(b + record::kStatExp + 2 * s, r.statExp[s]);
    // Masking each DV to four bits keeps a value above 15 from spilling into the DV beside it;
    // attack 10 and defense 3 write 0xA3.
    b[record::kDvs] = uint8_t((r.dvs.attack & 0x0F) << 4 | (r.dvs.defense & 0x0F));
    b[record::kDvs + 1] = uint8_t((r.dvs.speed & 0x0F) << 4 | (r.dvs.special & 0x0F));
    std::copy(r.pp.begin(), r.pp.end(), b + record::kPp);
    if (size < record::kPartyRecordSize) return;
    b[record::kLevel] = r.level;
    Write16(b + record::kStatHp, r.maxHp);
    Write16(b + record::kAttack, r.attack);
    Write16(b + record::kDefense, r.defense);
    Write16(b + record::kSpeed, r.speed);
    Write16(b + record::kSpecial, r.special);
}

}  // namespace save
