/*
 * Collects the names a save holds (the player's, the rival's, and each member's nickname and OT
 * name) into a caller's vector, and maps each entry back to its export key through the trainer and
 * member field keys.
 */
#include "save/SaveNames.h"

#include <algorithm>

#include "save/GameText.h"
#include "save/MemberFields.h"
#include "save/PlaceKeys.h"
#include "save/TrainerFields.h"

namespace save {

void AddTrainerNames(const Trainer& trainer, std::vector<SaveName>& names) {
    names.push_back({SaveName::Of::Player, {}, 0, trainer.name});
    names.push_back({SaveName::Of::Rival, {}, 0, trainer.rival});
}

void AddMemberNames(const MemberSlot& slot, const Member& m, const Trainer& trainer, std::vector<SaveName>& names) {
    // In a save with no player to tell, no member is known to be traded.
    const bool noPlayer = std::find(trainer.name.begin(), trainer.name.end(), kNameTerminator) == trainer.name.end();
    // A player name with no terminator byte counts as no player, so every member is marked as the
    // player's own; otherwise ownership is decided by IsOwnedBy against the trainer's name and ID.
    const bool own = noPlayer || IsOwnedBy(m, trainer.name, trainer.id);
    names.push_back({SaveName::Of::Nickname, slot, m.record.species, m.nickname, own});
    names.push_back({SaveName::Of::OtName, slot, m.record.species, m.otName, own});
}

std::string KeyOf(const SaveName& name) {
    switch (name.of) {
        case SaveName::Of::Player: return std::string(KeyOf(TrainerField::Name));
        case SaveName::Of::Rival: return std::string(KeyOf(TrainerField::Rival));
        // The member's slot name, then its field key, as "party.2.nickname".
        case SaveName::Of::Nickname: return NameOf(name.member) + "." + FieldKey(MemberField::Nickname);
        case SaveName::Of::OtName: return NameOf(name.member) + "." + FieldKey(MemberField::OtName);
    }
    // Reached only for a value of of outside the four enumerators: no key.
    return {};
}

}  // namespace save
