/*
 * Writes a save as JSON through a JsonWriter, one field at a time, in a fixed key order: format,
 * game, language, then trainer, Pokedex, party, boxes, bag, PC items, Day Care, Hall of Fame and
 * Pikachu. A region is written only when only names it. Species and item names are given in the
 * save's language, with the raw byte text where no name exists. SaveJson runs the same writer into
 * a JsonTreeWriter to get a Json value, and ApplyEdits uses that value to compare a given Hall of
 * Fame.
 */
#include "json/SaveJson.h"

#include "json/JsonTreeWriter.h"
#include "json/MemberJson.h"
#include "json/TrainerJson.h"
#include "save/DocumentKeys.h"
#include "save/HallOfFame.h"
#include "save/ItemList.h"
#include "save/MemberFields.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/Pokedex.h"
#include "save/SaveLayout.h"

namespace savejson {

namespace {

using K = save::DocumentKey;

void WriteMembers(JsonWriter& out, const std::vector<save::Member>& members, save::MemberPlace place,
                  game::Language language) {
    // An empty member list is written as [], never left out; each member's fields depend on its
    // place.
    out.BeginArray();
    for (const save::Member& m : members) WriteMemberJson(out, m, place, language);
    out.End();
}

void WriteDex(JsonWriter& out, const std::array<uint8_t, save::kDexFlagBytes>& flags) {
    out.BeginArray();
    // DexNumbersIn turns the flag bytes into dex numbers, which are written as a flat array of
    // whole numbers.
    for (uint8_t dex : save::DexNumbersIn(flags)) out.Whole(dex);
    out.End();
}

void WriteHallOfFame(JsonWriter& out, const save::HallOfFame& hall, game::Language language) {
    out.BeginArray();
    // Each shown team is its own inner array, so the Hall of Fame is an array of teams of entries.
    for (const auto& team : hall.Shown()) {
        out.BeginArray();
        for (const save::HallOfFameEntry& e : team) {
            out.BeginObject();
            // An entry names what it keeps of a member by the member's own keys.
            out.Field(save::KeyOf(save::MemberField::Species), save::SpeciesName(e.species, language).value_or(ByteText(e.species)));
            out.Field(save::KeyOf(save::MemberField::Level), e.level);
            // Nicknames are decoded with the character set of the save's language, not with
            // English letters.
            out.Field(save::KeyOf(save::MemberField::Nickname), save::NameText(e.nickname, game::CharacterSetOf(language)));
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
        // The same byte-text fallback is used for items; the stack's quantity is written under the
        // count key.
        out.Field(save::KeyOf(save::ItemField::Item), save::ItemName(s.item, language).value_or(ByteText(s.item)));
        out.Field(save::KeyOf(save::ItemField::Count), s.quantity);
        out.End();
    }
    out.End();
}

void WritePokedex(JsonWriter& out, const save::Pokedex& dex) {
    out.Key(save::LeafOf(K::Pokedex));
    out.BeginObject();
    out.Key(save::LeafOf(K::Owned));
    WriteDex(out, dex.owned);
    out.Key(save::LeafOf(K::Seen));
    WriteDex(out, dex.seen);
    out.End();
}

// The boxes, where only names any: those it does not name null in the list.
void WriteBoxes(JsonWriter& out, const save::SaveDocument& d, const save::Regions& only, game::Language language) {
    bool anyBox = false;
    // The boxes key is left out entirely when only names no box. Otherwise every box keeps a place
    // in the list, so list positions match box numbers.
    for (uint8_t box = 0; box < d.Layout().boxCount; ++box) anyBox = anyBox || only.Has(save::BoxRegion(box));
    if (!anyBox) return;
    out.Key(save::LeafOf(K::Boxes));
    out.BeginObject();
    // CurrentBox counts from 0 and the document counts from 1, so box 0 is written as 1.
    out.Field(save::LeafOf(K::CurrentBox), d.CurrentBox() + 1);
    out.Field(save::LeafOf(K::BoxesFormatted), d.BoxesFormatted());
    out.Key(save::LeafOf(K::BoxList));
    out.BeginArray();
    for (uint8_t box = 0; box < d.Layout().boxCount; ++box) {
        // A box is written as null when only leaves it out, and also when GetBox gives none for
        // it.
        const auto members = only.Has(save::BoxRegion(box)) ? d.GetBox(box) : std::nullopt;
        if (members) WriteMembers(out, *members, save::MemberPlace::Box, language);
        else out.Null();
    }
    out.End();
    out.End();
}

// Yellow's Pikachu; nothing for a save of Red or Blue.
void WritePikachu(JsonWriter& out, const std::optional<save::Pikachu>& pikachu) {
    // A save with no Pikachu gets no pikachu key at all, not a null.
    if (!pikachu) return;
    out.Key(save::LeafOf(K::Pikachu));
    out.BeginObject();
    out.Field(save::LeafOf(K::Happiness), pikachu->happiness);
    out.Field(save::LeafOf(K::Mood), pikachu->mood);
    out.End();
}

}  // namespace

Json GameJson(const save::SaveDocument& document, const GameNamed& named) {
    // A game the user named is written as given, even where the bytes would tell otherwise.
    if (named) return *named;
    switch (document.GameEdition()) {
        case save::Edition::RedBlue: return "red/blue";
        case save::Edition::Yellow: return "yellow";
        case save::Edition::Unknown: break;
    }
    // Unknown leaves the switch and is written as null.
    return nullptr;
}

void WriteSaveJson(JsonWriter& out, const save::SaveDocument& d, const GameNamed& named, const save::Regions& only) {
    using save::Region;
    const game::Language language = d.GameLanguage().language;
    out.BeginObject();
    // Format, game and language are written whatever only names, so even a partial export says
    // what it is.
    out.Field(save::LeafOf(K::Format), kFormat);
    out.Field(save::LeafOf(K::Game), GameJson(d, named));
    out.Field(save::LeafOf(K::Language), game::CodeOf(language));
    if (only.Has(Region::Trainer)) {
        out.Key(save::LeafOf(K::Trainer));
        WriteTrainerJson(out, d.GetTrainer(), language);
    }
    if (only.Has(Region::Pokedex)) WritePokedex(out, d.GetPokedex());
    if (only.Has(Region::Party)) {
        out.Key(save::LeafOf(K::Party));
        WriteMembers(out, d.GetParty(), save::MemberPlace::Party, language);
    }
    WriteBoxes(out, d, only, language);
    if (only.Has(Region::Bag)) {
        out.Key(save::LeafOf(K::Bag));
        WriteItems(out, d.GetItems(save::ItemStore::Bag), language);
    }
    if (only.Has(Region::PcItems)) {
        out.Key(save::LeafOf(K::PcItems));
        WriteItems(out, d.GetItems(save::ItemStore::PcItems), language);
    }
    if (only.Has(Region::Daycare)) {
        const auto daycare = d.GetDaycare();
        // The Day Care key is written whenever its region is named: null when it is empty,
        // otherwise the member without stats.
        out.Key(save::LeafOf(K::Daycare));
        if (daycare) WriteMemberJson(out, *daycare, save::MemberPlace::Daycare, language);
        else out.Null();
    }
    if (only.Has(Region::HallOfFame)) {
        out.Key(save::LeafOf(K::HallOfFame));
        WriteHallOfFame(out, d.GetHallOfFame(), language);
    }
    // Pikachu needs both the region in only and a Pikachu in the save.
    if (only.Has(Region::Pikachu)) WritePikachu(out, d.GetPikachu());
    out.End();
}

Json SaveJson(const save::SaveDocument& document, const GameNamed& named, const save::Regions& only) {
    JsonTreeWriter tree;
    WriteSaveJson(tree, document, named, only);
    return tree.Take();
}

}  // namespace savejson
