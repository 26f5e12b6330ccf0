/*
 * Writes the save as one JSON object through a JsonWriter, region by region in a fixed order, each
 * region only when `only` names it. The writer is used like a stream: every Begin is closed by an
 * End, and each object member gets its Key or Field before its value, so every helper must keep
 * that nesting. SaveJson runs the same writer into a tree and takes the finished value.
 */
#include "cli/SaveJson.h"

#include "cli/JsonTreeWriter.h"
#include "cli/MemberJson.h"
#include "cli/TrainerJson.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/SaveLayout.h"

namespace cli {

namespace {

void WriteMembers(JsonWriter& out, const std::vector<save::Member>& members, save::MemberPlace place) {
    out.BeginArray();
    for (const save::Member& m : members) WriteMemberJson(out, m, place);
    out.End();
}

void WriteDex(JsonWriter& out, const std::array<uint8_t, save::kDexFlagBytes>& flags) {
    out.BeginArray();
    // Dex numbers are written in the order DexNumbersIn yields them from the flag bytes.
    for (uint8_t dex : save::DexNumbersIn(flags)) out.Whole(dex);
    out.End();
}

void WriteHallOfFame(JsonWriter& out, const save::HallOfFame& hall) {
    out.BeginArray();
    // Only the teams Shown answers are written, each as its own nested array.
    for (const auto& team : hall.Shown()) {
        out.BeginArray();
        for (const save::HallOfFameEntry& e : team) {
            out.BeginObject();
            // A species byte with no name is written as ByteText of the raw byte, so an unknown
            // value still appears in the export.
            out.Field("species", save::SpeciesName(e.species).value_or(ByteText(e.species)));
            out.Field("level", e.level);
            out.Field("nickname", save::NameText(e.nickname));
            out.End();
        }
        out.End();
    }
    out.End();
}

void WriteItems(JsonWriter& out, const std::vector<save::ItemStack>& stacks) {
    out.BeginArray();
    for (const save::ItemStack& s : stacks) {
        out.BeginObject();
        // Same fallback as species: an unnamed item byte is written through ByteText.
        out.Field("item", save::ItemName(s.item).value_or(ByteText(s.item)));
        out.Field("count", s.quantity);
        out.End();
    }
    out.End();
}

}  // namespace

void WriteSaveJson(JsonWriter& out, const SaveFile& save, const save::Regions& only) {
    using save::Region;
    const save::SaveDocument& d = save.document;
    out.BeginObject();
    out.Field("format", kFormat);
    out.Field("game", GameJson(save));
    if (only.Has(Region::Trainer)) {
        out.Key("trainer");
        WriteTrainerJson(out, d.GetTrainer());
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
        WriteMembers(out, d.GetParty(), save::MemberPlace::Party);
    }
    bool anyBox = false;
    // The boxes object appears if any single box is named; the ones not named are nulled below.
    for (uint8_t box = 0; box < d.Layout().boxCount; ++box) anyBox = anyBox || only.Has(save::BoxRegion(box));
    if (anyBox) {
        out.Key("boxes");
        out.BeginObject();
        // CurrentBox counts from 0 and the export counts from 1: index 2 is written as 3.
        out.Field("current", d.CurrentBox() + 1);
        out.Field("formatted", d.BoxesFormatted());
        out.Key("list");
        out.BeginArray();
        for (uint8_t box = 0; box < d.Layout().boxCount; ++box) {
            // A box not named, or one GetBox has no members for, becomes null, so list position
            // still equals box number minus one.
            const auto members = only.Has(save::BoxRegion(box)) ? d.GetBox(box) : std::nullopt;
            if (members) WriteMembers(out, *members, save::MemberPlace::Box);
            else out.Null();
        }
        out.End();
        out.End();
    }
    if (only.Has(Region::Bag)) {
        out.Key("bag");
        WriteItems(out, d.GetItems(save::ItemStore::Bag));
    }
    if (only.Has(Region::PcItems)) {
        out.Key("pc_items");
        WriteItems(out, d.GetItems(save::ItemStore::PcItems));
    }
    if (only.Has(Region::Daycare)) {
        const auto daycare = d.GetDaycare();
        out.Key("daycare");
        // An empty Day Care keeps its key with a null value.
        if (daycare) WriteMemberJson(out, *daycare, save::MemberPlace::Daycare);
        else out.Null();
    }
    if (only.Has(Region::HallOfFame)) {
        out.Key("hall_of_fame");
        WriteHallOfFame(out, d.GetHallOfFame());
    }
    // Unlike the Day Care, pikachu is left out entirely when GetPikachu answers nothing.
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

Json SaveJson(const SaveFile& save, const save::Regions& only) {
    JsonTreeWriter tree;
    // The tree writer receives the same calls a streaming writer would, then hands over the built
    // value.
    WriteSaveJson(tree, save, only);
    return tree.Take();
}

}  // namespace cli
