#include "save/PartyRecord.h"

#include <algorithm>

#include "save/BigEndian.h"
#include "save/SaveLayout.h"

namespace save {

PartyRecord DecodeRecord(const uint8_t* b) {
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
    std::copy_n(b + record::kStatExp, r.statExp.size(), r.statExp.begin());
    std::copy_n(b + record::kDvs, r.dvs.size(), r.dvs.begin());
    std::copy_n(b + record::kPp, r.pp.size(), r.pp.begin());
    r.level = b[record::kLevel];
    r.maxHp = uint16_t(Read16(b + record::kMaxHp));
    r.attack = uint16_t(Read16(b + record::kAttack));
    r.defense = uint16_t(Read16(b + record::kDefense));
    r.speed = uint16_t(Read16(b + record::kSpeed));
    r.special = uint16_t(Read16(b + record::kSpecial));
    return r;
}

void EncodeRecord(const PartyRecord& r, uint8_t* b) {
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
    std::copy(r.statExp.begin(), r.statExp.end(), b + record::kStatExp);
    std::copy(r.dvs.begin(), r.dvs.end(), b + record::kDvs);
    std::copy(r.pp.begin(), r.pp.end(), b + record::kPp);
    b[record::kLevel] = r.level;
    Write16(b + record::kMaxHp, r.maxHp);
    Write16(b + record::kAttack, r.attack);
    Write16(b + record::kDefense, r.defense);
    Write16(b + record::kSpeed, r.speed);
    Write16(b + record::kSpecial, r.special);
}

}  // namespace save
