#include "save/EditFollowUp.h"

#include <algorithm>
#include <optional>

#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "save/ExperienceCurve.h"
#include "save/MoveSlots.h"
#include "save/StatFormula.h"

namespace save {

namespace {

constexpr uint8_t kMaxDv = 15;

bool DvsInRange(const Dvs& d) {
    return d.attack <= kMaxDv && d.defense <= kMaxDv && d.speed <= kMaxDv && d.special <= kMaxDv;
}

// Moves as TakeMoves takes them: each slot whose PP the edit gave keeps that
// PP byte with its move; any other slot whose move changed gets full PP.
void TakeChangedMoves(const PartyRecord& before, const GivenFields& given, PartyRecord& r) {
    PartyRecord taken = before;
    std::array<std::optional<uint8_t>, 4> chosen;
    for (size_t k = 0; k < chosen.size(); ++k) {
        chosen[k] = r.moves[k];
        if (given.pp[k]) taken.moves[k] = r.moves[k], taken.pp[k] = r.pp[k];
    }
    TakeMoves(chosen, taken);
    r.moves = taken.moves;
    r.pp = taken.pp;
}

}  // namespace

Member FollowTheGame(const Member& before, const Member& after, const GivenFields& given, MemberPlace place) {
    Member m = after;
    PartyRecord& r = m.record;
    const PartyRecord& b = before.record;
    const uint8_t dex = game::kDexOfInternal[r.species];
    const bool otherSpecies = r.species != b.species;
    const bool inParty = place == MemberPlace::Party;
    uint8_t& level = inParty ? r.level : r.boxLevel;
    const uint8_t levelBefore = inParty ? b.level : b.boxLevel;

    if (otherSpecies && dex != 0) {
        r.type1 = game::kSpecies[dex - 1].type1;
        r.type2 = game::kSpecies[dex - 1].type2;
        m.listedSpecies = r.species;
    }
    if (dex != 0) {
        const game::GrowthRate rate = game::kSpecies[dex - 1].growth;
        const bool levelInRange = level >= 1 && level <= kMaxLevel;
        if (!given.exp && (level != levelBefore || otherSpecies) && levelInRange &&
            LevelOfExperience(rate, r.experience) != level)
            r.experience = LeastExperienceOfLevel(rate, level);
        if (given.exp && !given.level && r.experience != b.experience &&
            r.experience <= LeastExperienceOfLevel(rate, kMaxLevel))
            level = LevelOfExperience(rate, r.experience);
    }
    if (r.moves != b.moves) TakeChangedMoves(b, given, r);

    const bool grown = level != levelBefore || r.dvs != b.dvs || r.statExp != b.statExp || otherSpecies;
    if (inParty && grown && !given.stats && dex != 0 && level >= 1 && level <= kMaxLevel && DvsInRange(r.dvs)) {
        const uint16_t maxHpBefore = r.maxHp;
        SetStats(r, StatsByFormula(dex, r.dvs, r.statExp, level));
        if (!given.hp) {
            const int moved = int(r.currentHp) + int(r.maxHp) - int(maxHpBefore);
            r.currentHp = uint16_t(std::clamp(moved, 0, int(r.maxHp)));
        }
    }
    return m;
}

}  // namespace save
