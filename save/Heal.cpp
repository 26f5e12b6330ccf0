/*
 * Returns a healed copy and leaves member untouched: HP goes to MostHp when the place yields one,
 * status is cleared, and each move's PP is refilled.
 */
#include "save/Heal.h"

#include "save/MemberRules.h"
#include "save/MoveSlots.h"

namespace save {

Member Healed(const Member& member, MemberPlace place) {
    Member healed = member;
    PartyRecord& r = healed.record;
    if (const std::optional<uint16_t> most = MostHp(member, place)) r.currentHp = *most;
    r.status = 0;
    for (size_t k = 0; k < r.moves.size(); ++k)
        if (FullPp(r.moves[k]) != 0) r.pp[k] = PpByte(MostPpLeft(r.moves[k], r.pp[k]), PpUps(r.pp[k]));
    return healed;
}

}  // namespace save
