#include "json/SaveJson.h"

#include "json/JsonTreeWriter.h"
#include "json/MemberJson.h"
#include "json/TrainerJson.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/SaveLayout.h"

namespace savejson {

namespace {

void WriteMembers(JsonWriter& out, const std::vector<save::Member>& members, save::MemberPlace place,
                  game::Language language) {
    out.BeginArray();
    for (const save::Member& m : members) WriteMemberJson(out, m, place, language);
    out.End();
}

void WriteDex(JsonWriter& out, const std::array<uint8_t, save::kDexFlagBytes>& flags) {
    out.BeginArray();
    for (uint8_t dex : save::DexNumbersIn(flags)) out.Whole(dex);
    out.End();
}

void WriteHallOfFame(JsonWriter& out, const save::HallOfFame& hall, game::Language language) {
    out.BeginArray();
    for (const auto& team : hall.Shown()) {
        out.BeginArray();
        for (const save::HallOfFameEntry& e : team) {
            out.BeginObject();
            out.Field("species", save::SpeciesName(e.species, language).value_or(ByteText(e.species)));
            out.Field("level", e.level);
            out.Field("nickname", save::NameText(e.nickname, game::CharacterSetOf(language)));
            out.End();
        }
        out.End();
    }
    out.End();
}

void WriteItems(JsonWriter& out, const std::vector<save::ItemStack>& stacks, game::Language language) {
    out.BeginArray();
    for (const save::ItemStack& s : stacks) {
        out.BeginObject();
        out.Field("item", save::ItemName(s.item, language).value_or(ByteText(s.item)));
        out.Field("count", s.quantity);
        out.End();
    }
    out.End();
}

}  // namespace

Json GameJson(const save::SaveDocument& document, const GameNamed& game) {
    if (game) return *game;
    switch (document.GameEdition()) {
        case save::Edition::RedBlue: return "red/blue";
        case save::Edition::Yellow: return "yellow";
        case save::Edition::Unknown: break;
    }
    return nullptr;
}

void WriteSaveJson(JsonWriter& out, const save::SaveDocument& d, const GameNamed& game, const save::Regions& only) {
    using save::Region;
    const game::Language language = d.GameLanguage().language;
    out.BeginObject();
    out.Field("format", kFormat);
    out.Field("game", GameJson(d, game));
    out.Field("language", game::CodeOf(language));
    if (only.Has(Region::Trainer)) {
        out.Key("trainer");
        WriteTrainerJson(out, d.GetTrainer(), language);
    }
    if (only.Has(Region::Pokedex)) {
        const save::Pokedex dex = d.GetPokedex();
        out.Key("pokedex");
        out.BeginObject();
        out.Key("owned");
        WriteDex(out, dex.owned);
        out.Key("seen");
        WriteDex(out, dex.seen);
        out.End();
    }
    if (only.Has(Region::Party)) {
        out.Key("party");
        WriteMembers(out, d.GetParty(), save::MemberPlace::Party, language);
    }
    bool anyBox = false;
    for (uint8_t box = 0; box < d.Layout().boxCount; ++box) anyBox = anyBox || only.Has(save::BoxRegion(box));
    if (anyBox) {
        out.Key("boxes");
        out.BeginObject();
        out.Field("current", d.CurrentBox() + 1);
        out.Field("formatted", d.BoxesFormatted());
        out.Key("list");
        out.BeginArray();
        for (uint8_t box = 0; box < d.Layout().boxCount; ++box) {
            const auto members = only.Has(save::BoxRegion(box)) ? d.GetBox(box) : std::nullopt;
            if (members) WriteMembers(out, *members, save::MemberPlace::Box, language);
            else out.Null();
        }
        out.End();
        out.End();
    }
    if (only.Has(Region::Bag)) {
        out.Key("bag");
        WriteItems(out, d.GetItems(save::ItemStore::Bag), language);
    }
    if (only.Has(Region::PcItems)) {
        out.Key("pc_items");
        WriteItems(out, d.GetItems(save::ItemStore::PcItems), language);
    }
    if (only.Has(Region::Daycare)) {
        const auto daycare = d.GetDaycare();
        out.Key("daycare");
        if (daycare) WriteMemberJson(out, *daycare, save::MemberPlace::Daycare, language);
        else out.Null();
    }
    if (only.Has(Region::HallOfFame)) {
        out.Key("hall_of_fame");
        WriteHallOfFame(out, d.GetHallOfFame(), language);
    }
    if (only.Has(Region::Pikachu))
        if (const auto pikachu = d.GetPikachu()) {
            out.Key("pikachu");
            out.BeginObject();
            out.Field("happiness", pikachu->happiness);
            out.Field("mood", pikachu->mood);
            out.End();
        }
    out.End();
}

Json SaveJson(const save::SaveDocument& document, const GameNamed& game, const save::Regions& only) {
    JsonTreeWriter tree;
    WriteSaveJson(tree, document, game, only);
    return tree.Take();
}

}  // namespace savejson
