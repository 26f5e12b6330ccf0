#include "save/EditFollowUp.h"

#include <algorithm>
#include <optional>

#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "save/ExperienceCurve.h"
#include "save/LevelExperienceAgreement.h"
#include "save/MemberFields.h"
#include "save/MemberRules.h"
#include "save/MoveSlots.h"
#include "save/StatFormula.h"

namespace save {

namespace {

bool DvsInRange(const Dvs& d) {
    return d.attack <= kMostDv && d.defense <= kMostDv && d.speed <= kMostDv && d.special <= kMostDv;
}

class Following {
public:
    Following(const Member& before, const Member& after, MemberPlace place, const GivenFields& given)
        : before_(before), b_(before.record), place_(place), given_(given), out_{after, {}} {}

    FollowedEdit Take() {
        PartyRecord& r = out_.member.record;
        const uint8_t dex = game::kDexOfInternal[r.species];
        const bool otherSpecies = r.species != b_.species;
        if (otherSpecies && dex != 0) out_.member.listedSpecies = r.species;
        if (dex != 0) TakeTypes(game::kSpecies[dex - 1], otherSpecies);
        if (dex != 0) AgreeLevelAndExperience(game::kSpecies[dex - 1].growth, otherSpecies);
        TakeMovesAsGiven();
        uint8_t& level = LevelIn(r, place_);
        const bool grown = level != LevelIn(b_, place_) || r.dvs != b_.dvs || r.statExp != b_.statExp || otherSpecies;
        if (dex == 0 || level < 1 || level > kMostLevel || !DvsInRange(r.dvs)) return out_;
        // The most HP the edit states: the party's max HP, given or kept.
        const uint16_t mostStated = r.maxHp;
        if (place_ == MemberPlace::Party) {
            // A form's stats typed stand, and so does the HP beside them.
            const bool statTyped = std::find(given_.stats.begin(), given_.stats.end(), true) != given_.stats.end();
            if (!given_.byDocument && statTyped) return out_;
            TakeStats(dex, level, grown);
        }
        FollowHp(MostHp(before_, place_), mostStated, grown);
        return out_;
    }

private:
    const Member& before_;
    const PartyRecord& b_;
    const MemberPlace place_;
    const GivenFields& given_;
    FollowedEdit out_;

    // Whether a document gives what the stats and the HP's maximum derive from.
    bool DerivationGiven() const {
        return given_.byDocument && (given_.species || given_.level || given_.experience || given_.dvs || given_.statExp);
    }

    void Overrule(std::string field, uint32_t given, uint32_t taken, Overruled::Rule rule, uint32_t basis) {
        out_.overruled.push_back({std::move(field), given, taken, rule, basis});
    }

    // Another species brings its types, as an evolution rewrites them. A
    // form's types typed are the player's; a document's are the species'
    // unless it gives species and types as the save holds them: an export
    // edited in its species still holds the old species' types.
    void TakeTypes(const game::Species& species, bool otherSpecies) {
        PartyRecord& r = out_.member.record;
        const bool speciesTypes = r.type1 == species.type1 && r.type2 == species.type2;
        if (speciesTypes) return;
        if (!given_.types) {
            if (otherSpecies) r.type1 = species.type1, r.type2 = species.type2;
            return;
        }
        const bool asSaved = !otherSpecies && r.type1 == b_.type1 && r.type2 == b_.type2;
        if (!given_.byDocument || !given_.species || asSaved) return;
        const uint32_t given = uint32_t(r.type1) << 8 | r.type2;
        r.type1 = species.type1, r.type2 = species.type2;
        Overrule(FieldKey(MemberField::Types), given, uint32_t(r.type1) << 8 | r.type2, Overruled::Rule::SpeciesDecidesTypes, r.species);
    }

    void AgreeLevelAndExperience(game::GrowthRate rate, bool otherSpecies) {
        PartyRecord& r = out_.member.record;
        uint8_t& level = LevelIn(r, place_);
        // Both as the save holds them are no edit, even where they disagree.
        if (!otherSpecies && level == LevelIn(b_, place_) && r.experience == b_.experience) return;
        // The Day Care keeps the level its member was left at while the
        // experience grows, and its withdrawal counts the levels grown from
        // there: experience given there stands beside that level, as long as
        // it reaches it.
        if (place_ == MemberPlace::Daycare && given_.experience && !otherSpecies &&
            r.experience >= LeastExperienceOfLevel(rate, level) && r.experience <= MostExperience(rate))
            return;
        const AgreementOf edit{given_.level, given_.experience, otherSpecies, 0, MostExperience(rate),
                               given_.byDocument};
        const uint32_t experienceGiven = r.experience;
        const LevelAndExperience agreed = Agree(rate, {level, r.experience}, edit);
        level = uint8_t(agreed.level);
        r.experience = agreed.experience;
        if (given_.experience && r.experience != experienceGiven)
            Overrule(FieldKey(MemberField::Experience), experienceGiven, r.experience, Overruled::Rule::LevelDecides, level);
    }

    // PP Ups given without the PP left bring the PP left along, as the
    // game's PP UP does, from what the slot held: its PP before, or a new
    // move's full PP with no PP Up.
    void FollowPpUps() {
        PartyRecord& r = out_.member.record;
        for (size_t k = 0; k < r.pp.size(); ++k) {
            if (!given_.ppUps[k] || given_.ppLeft[k]) continue;
            const uint8_t held = r.moves[k] == b_.moves[k] ? b_.pp[k] : FullPp(r.moves[k]);
            r.pp[k] = WithPpUps(r.moves[k], held, PpUps(r.pp[k]));
        }
    }

    // Moves as TakeMoves takes them: each slot whose PP the edit gave keeps
    // that PP byte with its move, within what the move holds; any other slot
    // whose move changed gets full PP.
    void TakeMovesAsGiven() {
        PartyRecord& r = out_.member.record;
        FollowPpUps();
        // A form's PP typed alone only change those PP; a document's are held to their moves.
        if (r.moves == b_.moves && (r.pp == b_.pp || !given_.byDocument)) return;
        PartyRecord taken = b_;
        std::array<std::optional<uint8_t>, 4> chosen;
        for (size_t k = 0; k < chosen.size(); ++k) {
            chosen[k] = r.moves[k];
            if (!given_.Pp(k)) continue;
            // A document's slot given other than the save holds it: its PP
            // are held to its move, and an empty slot holds none.
            const bool held = given_.byDocument && (r.moves[k] != b_.moves[k] || r.pp[k] != b_.pp[k]);
            if (held && r.moves[k] == 0) r.pp[k] = 0;
            const uint8_t ups = PpUps(r.pp[k]), most = MostPpLeft(r.moves[k], r.pp[k]);
            if (held && given_.moves[k] && r.moves[k] != 0 && PpLeft(r.pp[k]) > most) {
                Overrule(MoveSlotKey(k, MoveSlotField::Pp), PpLeft(r.pp[k]), most, Overruled::Rule::PpWithinMove, r.moves[k]);
                r.pp[k] = PpByte(most, ups);
            }
            taken.moves[k] = r.moves[k], taken.pp[k] = r.pp[k];
        }
        TakeMoves(chosen, taken);
        r.moves = taken.moves;
        r.pp = taken.pp;
    }

    void TakeStats(uint8_t dex, uint8_t level, bool grown) {
        PartyRecord& r = out_.member.record;
        const StatValues formula = StatsByFormula(dex, r.dvs, r.statExp, level);
        StatValues stats = StatsOf(r);
        // The stats with what they derive from as the save holds them are no
        // edit: a member keeps stats from before its last stat experience
        // until the game next computes them.
        const bool asBefore = !grown && stats == StatsOf(b_);
        for (size_t s = 0; s < kStatCount; ++s) {
            if (!given_.stats[s]) {
                if (grown) stats[s] = formula[s];
            } else if (!asBefore && DerivationGiven() && stats[s] != formula[s]) {
                Overrule(FieldKey(kStatFields[s]), stats[s], formula[s], Overruled::Rule::StatFormula, level);
                stats[s] = formula[s];
            }
        }
        SetStats(r, stats);
    }

    void FollowHp(std::optional<uint16_t> mostBefore, uint16_t mostStated, bool grown) {
        PartyRecord& r = out_.member.record;
        const uint16_t most = *MostHp(out_.member, place_);
        const uint16_t hp = r.currentHp;
        auto moved = [&](uint16_t from) { return uint16_t(std::clamp(int(hp) + int(most) - int(from), 0, int(most))); };
        if (!given_.hp) {
            // Full stays full, and none above the maximum.
            if (grown) r.currentHp = moved(mostBefore.value_or(most));
        } else if (given_.byDocument && place_ == MemberPlace::Party && given_.stats[kHp] && most != mostStated) {
            r.currentHp = moved(mostStated);
            if (r.currentHp != hp) Overrule(FieldKey(MemberField::Hp), hp, r.currentHp, Overruled::Rule::HpFollowsMaxHp, most);
        } else if (hp > most && DerivationGiven() && (grown || hp != b_.currentHp)) {
            r.currentHp = most;
            Overrule(FieldKey(MemberField::Hp), hp, most, Overruled::Rule::HpWithinMaxHp, most);
        }
    }
};

}  // namespace

GivenFields FieldsThatDiffer(const Member& before, const Member& after, MemberPlace place) {
    const PartyRecord &b = before.record, &a = after.record;
    GivenFields given;
    given.species = a.species != b.species;
    given.types = a.type1 != b.type1 || a.type2 != b.type2;
    given.level = LevelIn(a, place) != LevelIn(b, place);
    given.experience = a.experience != b.experience;
    given.hp = a.currentHp != b.currentHp;
    given.dvs = a.dvs != b.dvs;
    given.statExp = a.statExp != b.statExp;
    const StatValues statsBefore = StatsOf(b), statsAfter = StatsOf(a);
    for (size_t s = 0; s < kStatCount; ++s) given.stats[s] = statsAfter[s] != statsBefore[s];
    for (size_t k = 0; k < 4; ++k) {
        given.moves[k] = a.moves[k] != b.moves[k];
        given.ppLeft[k] = PpLeft(a.pp[k]) != PpLeft(b.pp[k]);
        given.ppUps[k] = PpUps(a.pp[k]) != PpUps(b.pp[k]);
    }
    return given;
}

FollowedEdit FollowTheGame(const Member& before, const Member& after, MemberPlace place, const GivenFields& given) {
    return Following(before, after, place, given).Take();
}

}  // namespace save
