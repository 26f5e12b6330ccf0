#include "save/PcTransfer.h"

#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "save/ExperienceCurve.h"
#include "save/StatFormula.h"

namespace save {

Member Deposited(const Member& partyMember) {
    Member m = partyMember;
    m.record.boxLevel = m.record.level;
    return m;
}

Member Withdrawn(const Member& boxMember) {
    Member m = boxMember;
    const uint8_t dex = game::kDexOfInternal[m.record.species];
    if (dex == 0) return m;  // no species to grow by; the edits never put one in a box
    m.record.level = LevelOfExperience(game::kSpecies[dex - 1].growth, m.record.experience);
    SetStats(m.record, StatsByFormula(dex, m.record.dvs, m.record.statExp, m.record.level));
    return m;
}

}  // namespace save
