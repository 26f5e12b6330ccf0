#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "save/Member.h"
#include "save/SaveDocument.h"

// Every name a save holds that a player gave or the game wrote for them:
// the player's and the rival's, and each member's nickname and OT name, in
// the party, the live boxes and the Day Care.
namespace save {

struct SaveName {
    enum class Of : uint8_t { Player, Rival, Nickname, OtName };
    Of of = Of::Player;
    MemberSlot member;    // a nickname's or an OT name's
    uint8_t species = 0;  // a nickname's member's species byte
    NameSlot bytes{};
    // A nickname's or an OT name's: the member's OT name and ID are the
    // trainer's, as the game tells the player's own members (or the save has
    // no player to tell); not so for a member traded in from another game.
    bool playersOwn = true;
};

std::vector<SaveName> NamesOf(const SaveDocument& document);

// The export's key of the name: "trainer.name", "party.2.nickname".
std::string KeyOf(const SaveName& name);

}  // namespace save
