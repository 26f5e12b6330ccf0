/*
 * Turns a member's stored record and names into the entries the edit controls show, each number as
 * decimal text.
 */
#include "save/MemberView.h"

#include "game/SpeciesIndex.h"
#include "save/GameText.h"

namespace save {

MemberEntries ViewOfMember(const Member& m) {
    const PartyRecord& r = m.record;
    MemberEntries v;
    v.level = std::to_string(r.level);
    v.maxHp = std::to_string(r.maxHp);
    v.attack = std::to_string(r.attack);
    v.defense = std::to_string(r.defense);
    v.speed = std::to_string(r.speed);
    v.special = std::to_string(r.special);
    v.experience = std::to_string(r.experience);
    v.nickname = DecodeName(m.nickname.data());
    v.otName = DecodeName(m.otName.data());
    v.otId = std::to_string(r.otId);
    // kDexOfInternal maps the internal species byte to its dex number, where 0 means none. For 0,
    // dex is left unset.
    if (uint8_t dex = game::kDexOfInternal[r.species]; dex != 0) v.dex = dex;
    for (size_t k = 0; k < r.moves.size(); ++k) v.moves[k] = r.moves[k];
    return v;
}

}  // namespace save
