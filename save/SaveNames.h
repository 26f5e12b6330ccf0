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
};

std::vector<SaveName> NamesOf(const SaveDocument& document);

// The export's key of the name: "trainer.name", "party.2.nickname".
std::string KeyOf(const SaveName& name);

}  // namespace save
