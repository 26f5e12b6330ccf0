#pragma once
#include <cstdint>
#include <vector>

#include "save/SaveDocument.h"

// What one save holds that differs from another, in the things a player
// tells their saves apart by: the player's name, money, coins and badges,
// and the party, member by member. A list of backups says it of each
// backup against the save as it is now.
namespace save {

struct SaveDifference {
    bool name = false;
    bool money = false;
    bool coins = false;
    bool badges = false;
    // The party's members differ: another species in a slot, or another count.
    bool party = false;
    // With the same species in every slot of the party, the slots (from 0)
    // whose member has another level.
    std::vector<uint8_t> levels;

    bool Any() const { return name || money || coins || badges || party || !levels.empty(); }
    bool operator==(const SaveDifference&) const = default;
};

// What held holds that differs from now; both hold a save.
SaveDifference DifferenceOf(const SaveDocument& held, const SaveDocument& now);

}  // namespace save
