#include "save/SaveNames.h"

#include <algorithm>

#include "save/GameText.h"
#include "save/SaveLayout.h"

namespace save {

namespace {

void AddMember(const MemberSlot& slot, const Member& m, const Trainer& trainer, std::vector<SaveName>& names) {
    // In a save with no player to tell, no member is known to be traded.
    const bool noPlayer = std::find(trainer.name.begin(), trainer.name.end(), kNameTerminator) == trainer.name.end();
    const bool own = noPlayer || IsOwnedBy(m, trainer.name, trainer.id);
    names.push_back({SaveName::Of::Nickname, slot, m.record.species, m.nickname, own});
    names.push_back({SaveName::Of::OtName, slot, m.record.species, m.otName, own});
}

}  // namespace

std::vector<SaveName> NamesOf(const SaveDocument& document) {
    std::vector<SaveName> names;
    const Trainer trainer = document.GetTrainer();
    names.push_back({SaveName::Of::Player, {}, 0, trainer.name});
    names.push_back({SaveName::Of::Rival, {}, 0, trainer.rival});
    const std::vector<Member> party = document.GetParty();
    for (size_t i = 0; i < party.size(); ++i) AddMember(MemberSlot::Party(uint8_t(i)), party[i], trainer, names);
    for (uint8_t box = 0; box < document.Layout().boxCount; ++box) {
        const auto members = document.GetBox(box);
        for (size_t i = 0; members && i < members->size(); ++i) AddMember(MemberSlot::Box(box, uint8_t(i)), (*members)[i], trainer, names);
    }
    if (const auto daycare = document.GetDaycare()) AddMember(MemberSlot::Daycare(), *daycare, trainer, names);
    return names;
}

std::string KeyOf(const SaveName& name) {
    switch (name.of) {
        case SaveName::Of::Player: return "trainer.name";
        case SaveName::Of::Rival: return "trainer.rival";
        case SaveName::Of::Nickname: return NameOf(name.member) + ".nickname";
        case SaveName::Of::OtName: return NameOf(name.member) + ".ot_name";
    }
    return {};
}

}  // namespace save
