#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "save/Member.h"
#include "save/MemberSlot.h"
#include "save/Trainer.h"

// The names a save holds that a player gave or the game wrote for them:
// the player's and the rival's, and each member's nickname and OT name (all
// of a save's: SaveDocument::Names).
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

// The player's and the rival's names.
void AddTrainerNames(const Trainer& trainer, std::vector<SaveName>& names);
// The two names of member at slot, of a save whose trainer is trainer.
void AddMemberNames(const MemberSlot& slot, const Member& member, const Trainer& trainer, std::vector<SaveName>& names);

// The export's key of the name: "trainer.name", "party.2.nickname".
std::string KeyOf(const SaveName& name);

}  // namespace save
