#include "save/EditFollowUp.h"

#include <algorithm>
#include <optional>

#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "save/ExperienceCurve.h"
#include "save/LevelExperienceAgreement.h"
#include "save/MemberRules.h"
#include "save/MoveSlots.h"
#include "save/StatFormula.h"

namespace save {

namespace {

bool DvsInRange(const Dvs& d) {
    return d.attack <= kMaxDv && d.defense <= kMaxDv && d.speed <= kMaxDv && d.special <= kMaxDv;
}

// Moves as TakeMoves takes them: each slot whose PP the edit gave keeps that
// PP byte with its move; any other slot whose move changed gets full PP.
void TakeChangedMoves(const PartyRecord& before, PartyRecord& r) {
    PartyRecord taken = before;
    std::array<std::optional<uint8_t>, 4> chosen;
    for (size_t k = 0; k < chosen.size(); ++k) {
        chosen[k] = r.moves[k];
        if (r.pp[k] != before.pp[k]) taken.moves[k] = r.moves[k], taken.pp[k] = r.pp[k];
    }
    TakeMoves(chosen, taken);
    r.moves = taken.moves;
    r.pp = taken.pp;
}

}  // namespace

Member FollowTheGame(const Member& before, const Member& after, MemberPlace place) {
    Member m = after;
    PartyRecord& r = m.record;
    const PartyRecord& b = before.record;
    const uint8_t dex = game::kDexOfInternal[r.species];
    const bool otherSpecies = r.species != b.species;
    const bool inParty = place == MemberPlace::Party;
    uint8_t& level = inParty ? r.level : r.boxLevel;
    const uint8_t levelBefore = inParty ? b.level : b.boxLevel;

    if (otherSpecies && dex != 0) {
        // As an evolution rewrites them; types given with the species are the player's.
        if (r.type1 == b.type1 && r.type2 == b.type2) {
            r.type1 = game::kSpecies[dex - 1].type1;
            r.type2 = game::kSpecies[dex - 1].type2;
        }
        m.listedSpecies = r.species;
    }
    if (dex != 0) {
        const game::GrowthRate rate = game::kSpecies[dex - 1].growth;
        const AgreementOf edit{level != levelBefore, r.experience != b.experience,
                               otherSpecies, 0, LeastExperienceOfLevel(rate, kMaxLevel)};
        const LevelAndExperience agreed = Agree(rate, {level, r.experience}, edit);
        level = uint8_t(agreed.level);
        r.experience = agreed.experience;
    }
    if (r.moves != b.moves) TakeChangedMoves(b, r);

    const bool grown = level != levelBefore || r.dvs != b.dvs || r.statExp != b.statExp || otherSpecies;
    if (!grown || dex == 0 || level < 1 || level > kMaxLevel || !DvsInRange(r.dvs)) return m;
    const std::optional<uint16_t> mostBefore = MostHp(before, place);
    if (inParty) {
        if (StatsOf(r) != StatsOf(b)) return m;
        SetStats(r, StatsByFormula(dex, r.dvs, r.statExp, level));
    }
    // HP moves by as much as its maximum: full stays full, and none above it.
    const uint16_t most = *MostHp(m, place);
    if (r.currentHp == b.currentHp) {
        const int moved = int(r.currentHp) + int(most) - int(mostBefore.value_or(most));
        r.currentHp = uint16_t(std::clamp(moved, 0, int(most)));
    }
    return m;
}

}  // namespace save
