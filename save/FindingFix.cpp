/*
 * Copies the game's value that a finding carries in its values into a copy of the member, leaving
 * the given member untouched; a finding whose kind names no such value, whose slot is outside the
 * four, or whose member has no formula stats gives none.
 */
#include "save/FindingFix.h"

#include "save/MemberRules.h"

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
            // The finding counts slots from 1, so slot 1 is pp[0].
            const size_t k = f.values[0] - 1;
            if (k >= r.pp.size()) return std::nullopt;
            // Only the PP left change: the PP Ups bits of the byte are kept.
            r.pp[k] = PpByte(uint8_t(f.values[2]), PpUps(r.pp[k]));
            return fixed;
        }
        case K::StatsNotOfFormula: {
            // A finding the party's members alone have.
            const std::optional<StatValues> formula = FormulaStats(member, MemberPlace::Party);
            if (!formula) return std::nullopt;
            SetStats(r, *formula);
            return fixed;
        }
        default: return std::nullopt;
    }
}

}  // namespace save
