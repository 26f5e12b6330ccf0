/*
 * Builds a member as the game creates one. NewUnnamedMember maps the species byte to a dex number,
 * then fills the record from that species' table row, its growth curve, the stat formula and the
 * learnset walk. NewMember adds the species' name as the nickname.
 */
#include "save/NewMember.h"

#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "game/YellowCatchRates.h"
#include "save/ExperienceCurve.h"
#include "save/NewPokemonMoves.h"
#include "save/SaveLayout.h"
#include "save/SpeciesNickname.h"
#include "save/StatFormula.h"

namespace save {

Dvs RandomDvs(std::mt19937& random) {
    std::uniform_int_distribution<int> dv(0, kMostDv);
    return {uint8_t(dv(random)), uint8_t(dv(random)), uint8_t(dv(random)), uint8_t(dv(random))};
}

namespace {

uint8_t CatchRateByte(uint8_t dex, Edition edition) {
    // kSpecies is indexed by dex - 1, so dex 1 reads row 0; Yellow uses its own catch rates
    // instead, with one fixed byte for KADABRA.
    if (edition != Edition::Yellow) return game::kSpecies[dex - 1].catchRate;
    return dex == game::kYellowKadabraDex ? game::kYellowKadabraCatchByte : game::YellowCatchRate(dex);
}

}  // namespace

std::optional<Member> NewUnnamedMember(uint8_t species, uint8_t level, Edition edition, const Trainer& trainer,
                                      const NewMemberGrowth& growth) {
    const uint8_t dex = game::kDexOfInternal[species];
    // A dex of 0 marks a byte that names no species, and refusing it here keeps the dex - 1 index
    // below from going negative.
    if (dex == 0 || level < 1 || level > kMostLevel) return std::nullopt;
    const game::Species& s = game::kSpecies[dex - 1];
    Member m;
    m.listedSpecies = species;
    PartyRecord& r = m.record;
    r.species = species;
    r.level = level;
    r.experience = LeastExperienceOfLevel(s.growth, level);
    r.type1 = s.type1;
    r.type2 = s.type2;
    r.catchRate = CatchRateByte(dex, edition);
    r.otId = trainer.id;
    r.dvs = growth.dvs;
    r.statExp = growth.statExp;
    SetStats(r, StatsByFormula(dex, r.dvs, r.statExp, level));
    // Current HP is copied from maxHp only after SetStats has written it, so the member starts
    // with full HP.
    r.currentHp = r.maxHp;
    const NewMoves moves = MovesOfNewPokemon(dex, level, edition);
    r.moves = moves.moves;
    r.pp = moves.pp;
    m.otName = trainer.name;
    return m;
}

std::optional<Member> NewMember(uint8_t species, uint8_t level, Edition edition, game::Language language,
                                const Trainer& trainer, const NewMemberGrowth& growth) {
    std::optional<Member> m = NewUnnamedMember(species, level, edition, trainer, growth);
    if (m) PutSpeciesName(species, language, m->nickname);
    return m;
}

}  // namespace save
