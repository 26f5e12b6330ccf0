#include "save/FindingFix.h"

#include "game/SpeciesIndex.h"
#include "save/StatFormula.h"

namespace save {

std::optional<Member> WithGamesValue(const Finding& f, const Member& member) {
    using K = FindingKind;
    Member fixed = member;
    PartyRecord& r = fixed.record;
    switch (f.kind) {
        case K::LevelNotOfExperience: r.level = uint8_t(f.values[2]); return fixed;
        case K::ExperienceBeyondLevel100: r.experience = f.values[1]; return fixed;
        case K::HpAboveMost: r.currentHp = uint16_t(f.values[1]); return fixed;
        case K::TypesNotOfSpecies:
            r.type1 = uint8_t(f.values[2]);
            r.type2 = uint8_t(f.values[3]);
            return fixed;
        case K::PpAboveMost: {
            const size_t k = f.values[0] - 1;
            if (k >= r.pp.size()) return std::nullopt;
            r.pp[k] = PpByte(uint8_t(f.values[2]), PpUps(r.pp[k]));
            return fixed;
        }
        case K::StatsNotOfFormula: {
            const uint8_t dex = game::kDexOfInternal[r.species];
            if (dex == 0) return std::nullopt;
            SetStats(r, StatsByFormula(dex, r.dvs, r.statExp, r.level));
            return fixed;
        }
        default: return std::nullopt;
    }
}

}  // namespace save
