#include "cli/SaveJson.h"

#include "cli/MemberJson.h"
#include "cli/TrainerJson.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/SaveLayout.h"

namespace cli {

namespace {

Json MembersJson(const std::vector<save::Member>& members, save::MemberPlace place) {
    Json list = Json::array();
    for (const save::Member& m : members) list.push_back(MemberJson(m, place));
    return list;
}

Json DexJson(const std::array<uint8_t, save::kDexFlagBytes>& flags) {
    Json list = Json::array();
    for (uint8_t dex : save::DexNumbersIn(flags)) list.push_back(dex);
    return list;
}

Json HallOfFameJson(const save::HallOfFame& hall) {
    Json teams = Json::array();
    for (const auto& team : hall.Shown()) {
        Json entries = Json::array();
        for (const save::HallOfFameEntry& e : team)
            entries.push_back({{"species", save::SpeciesName(e.species).value_or(ByteText(e.species))},
                               {"level", e.level},
                               {"nickname", save::NameText(e.nickname)}});
        teams.push_back(entries);
    }
    return teams;
}

}  // namespace

std::string ItemText(uint8_t item) { return save::ItemName(item).value_or(ByteText(item)); }

Json ItemsJson(const std::vector<save::ItemStack>& stacks) {
    Json list = Json::array();
    for (const save::ItemStack& s : stacks) list.push_back({{"item", ItemText(s.item)}, {"count", s.quantity}});
    return list;
}

Json SaveJson(const SaveFile& save, const save::Regions& only) {
    using save::Region;
    const save::SaveDocument& d = save.document;
    Json j;
    j["format"] = kFormat;
    j["game"] = GameJson(save);
    if (only.Has(Region::Trainer)) j["trainer"] = TrainerJson(d.GetTrainer());
    if (only.Has(Region::Pokedex)) {
        const save::Pokedex dex = d.GetPokedex();
        j["pokedex"] = {{"owned", DexJson(dex.owned)}, {"seen", DexJson(dex.seen)}};
    }
    if (only.Has(Region::Party)) j["party"] = MembersJson(d.GetParty(), save::MemberPlace::Party);
    Json boxes = Json::array();
    bool anyBox = false;
    for (uint8_t box = 0; box < save::kBoxCount; ++box) {
        if (!only.Has(save::BoxRegion(box))) {
            boxes.push_back(Json(nullptr));
            continue;
        }
        anyBox = true;
        const auto members = d.GetBox(box);
        boxes.push_back(members ? MembersJson(*members, save::MemberPlace::Box) : Json(nullptr));
    }
    if (anyBox) j["boxes"] = {{"current", d.CurrentBox() + 1}, {"formatted", d.BoxesFormatted()}, {"list", boxes}};
    if (only.Has(Region::Bag)) j["bag"] = ItemsJson(d.GetItems(save::ItemStore::Bag));
    if (only.Has(Region::PcItems)) j["pc_items"] = ItemsJson(d.GetItems(save::ItemStore::PcItems));
    if (only.Has(Region::Daycare)) {
        const auto daycare = d.GetDaycare();
        j["daycare"] = daycare ? MemberJson(*daycare, save::MemberPlace::Daycare) : Json(nullptr);
    }
    if (only.Has(Region::HallOfFame)) j["hall_of_fame"] = HallOfFameJson(d.GetHallOfFame());
    if (only.Has(Region::Pikachu))
        if (const auto pikachu = d.GetPikachu()) j["pikachu"] = {{"happiness", pikachu->happiness}, {"mood", pikachu->mood}};
    return j;
}

}  // namespace cli
