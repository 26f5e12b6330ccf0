/*
 * Compares two documents on trainer name, money, coins and badges, and on the party by species
 * slot by slot. When the species agree, it also lists the slots whose level changed.
 */
#include "save/SaveDifference.h"

#include <algorithm>

namespace save {

SaveDifference DifferenceOf(const SaveDocument& held, const SaveDocument& now) {
    const Trainer a = held.GetTrainer(), b = now.GetTrainer();
    SaveDifference difference;
    // Names are compared through SameName rather than byte for byte.
    difference.name = !SameName(a.name, b.name);
    difference.money = a.money != b.money;
    difference.coins = a.coins != b.coins;
    difference.badges = a.badges != b.badges;
    const std::vector<Member> partyHeld = held.GetParty(), partyNow = now.GetParty();
    // The four-iterator equal also compares lengths, so a party that gained or lost a member
    // counts as changed even when the shared slots match.
    difference.party = !std::equal(partyHeld.begin(), partyHeld.end(), partyNow.begin(), partyNow.end(),
                                   [](const Member& x, const Member& y) { return x.record.species == y.record.species; });
    // Only reached when the lengths and species match, so partyNow[i] exists for every i.
    if (!difference.party)
        for (size_t i = 0; i < partyHeld.size(); ++i)
            if (partyHeld[i].record.level != partyNow[i].record.level) difference.levels.push_back(uint8_t(i));
    return difference;
}

}  // namespace save
