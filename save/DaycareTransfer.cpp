/*
 * Moves a member out of the Day Care as the game's Day Care gives it back, and finds the HM move
 * that makes the Day Care refuse one. TakenFromDaycare recomputes, in this order, experience,
 * level, stats, moves and HP from the record it was left with.
 */
#include "save/DaycareTransfer.h"

#include <algorithm>

#include "game/HmMoves.h"
#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "save/ExperienceCurve.h"
#include "save/NewPokemonMoves.h"
#include "save/StatFormula.h"

namespace save {

std::optional<size_t> HmMoveSlot(const Member& member) {
    const auto& moves = member.record.moves;
    // The search stops at the first move slot that game::IsHmMove accepts, so the result is the
    // lowest such slot.
    const auto hm = std::find_if(moves.begin(), moves.end(), game::IsHmMove);
    if (hm == moves.end()) return std::nullopt;
    return size_t(hm - moves.begin());
}

Member TakenFromDaycare(const Member& daycareMember, Edition edition) {
    Member m = daycareMember;
    PartyRecord& r = m.record;
    const uint8_t dex = game::kDexOfInternal[r.species];
    // kSpecies is indexed from dex 1, so dex 0 would have no growth rate. The member comes back
    // unchanged.
    if (dex == 0) return m;  // no species to grow by; the edits never put one in the Day Care
    const game::GrowthRate rate = game::kSpecies[dex - 1].growth;
    // The level it was left at is kept before boxLevel is overwritten below, since the move walk
    // starts from it.
    const uint8_t leftAt = r.boxLevel;
    // Experience is capped at level 100's amount first, so the level computed from it is at most
    // 100.
    r.experience = std::min(r.experience, MostExperience(rate));
    r.level = LevelOfExperience(rate, r.experience);
    r.boxLevel = r.level;
    SetStats(r, StatsByFormula(dex, r.dvs, r.statExp, r.level));
    // The moves of every level above leftAt up to the new level are learned. A member that gained
    // no level learns none.
    const NewMoves learned = LearnedByLevel({r.moves, r.pp}, dex, leftAt, r.level, edition);
    r.moves = learned.moves;
    r.pp = learned.pp;
    // This comes after SetStats, so HP is filled to the maximum of the new level's stats.
    r.currentHp = r.maxHp;
    return m;
}

}  // namespace save
