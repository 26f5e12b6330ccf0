/*
 * Applies an edit document to a save one region at a time. ApplyEdits first refuses unknown
 * top-level keys, a wrong format and a game that is not the save's. It then settles whose names to
 * read and hands the trainer, party, boxes, Day Care, bag, PC items, Hall of Fame, Pikachu and
 * Pokedex each to its own reader, in that fixed order. A refusal is thrown at once, and the
 * regions applied before it stay changed.
 */
#include "json/SaveEdits.h"

#include "game/GameCounts.h"
#include "json/EditLanguage.h"
#include "json/EditVerdict.h"
#include "json/ItemEdits.h"
#include "json/MemberEdits.h"
#include "json/NumberSet.h"
#include "json/TrainerJson.h"
#include "save/DexFlags.h"
#include "save/DocumentKeys.h"
#include "save/ItemList.h"
#include "save/Pokedex.h"

namespace savejson {

namespace {

using K = save::DocumentKey;

std::string Key(K key) { return save::FieldKey(key); }
std::string Leaf(K key) { return std::string(save::LeafOf(key)); }

// The document's own keys: those of the export with no object above them.
std::vector<std::string> DocumentLeaves() {
    std::vector<std::string> keys;
    // Keys holding a dot belong inside some object, so only exported rows without one are allowed
    // at the top level.
    for (const save::DocumentKeyRow& row : save::kDocumentKeys)
        if (row.exported && row.text.find('.') == std::string_view::npos)
            keys.push_back(std::string(row.text));
    return keys;
}

std::array<uint8_t, save::kDexFlagBytes> DexOf(const Json& value, const std::string& key,
                                               const std::array<uint8_t, save::kDexFlagBytes>& before) {
    std::vector<uint8_t> dex;
    const std::string allowed = "dex numbers 1 to " + std::to_string(game::kSpeciesCount) + ": all, none, or numbers and ranges as 1-10,25";
    // Each dex number read from the set is stored as one byte and handed to WithDexNumbers along
    // with the flags the save had.
    for (uint32_t n : NumbersOfSet(value, key, game::kSpeciesCount, allowed))
        dex.push_back(uint8_t(n));
    return save::WithDexNumbers(before, dex);
}

void ApplyPokedex(save::SaveDocument& d, const Json& edits) {
    OnlyKnownKeys(edits, Key(K::Pokedex), {Leaf(K::Owned), Leaf(K::Seen)});
    save::Pokedex p = d.GetPokedex();
    // Only the lists that are given change, and the other list keeps what the save had.
    if (edits.contains(Leaf(K::Owned))) p.owned = DexOf(edits[Leaf(K::Owned)], Key(K::Owned), p.owned);
    if (edits.contains(Leaf(K::Seen))) p.seen = DexOf(edits[Leaf(K::Seen)], Key(K::Seen), p.seen);
    // The dex lists are read without a ValueReader, so an empty one goes with SetPokedex's
    // verdict.
    ValueReader none;
    RefuseUnlessTaken(d.SetPokedex(p), none);
}

void ApplyPikachu(save::SaveDocument& d, const Json& edits) {
    OnlyKnownKeys(edits, Key(K::Pikachu), {Leaf(K::Happiness), Leaf(K::Mood)});
    ValueReader reader;
    // A save with no Pikachu starts from a default one. The set is skipped only where the save
    // already holds exactly these values.
    save::Pikachu p = d.GetPikachu().value_or(save::Pikachu{});
    // Each number is read through the shared reader up to kMostByte, and what the reader notes
    // goes with SetPikachu's verdict.
    for (auto [key, value] : {std::pair(K::Happiness, &p.happiness), std::pair(K::Mood, &p.mood)})
        if (edits.contains(Leaf(key))) *value = uint8_t(reader.Number(edits[Leaf(key)], Key(key), kMostByte));
    if (d.GetPikachu() == p) return;
    RefuseUnlessTaken(d.SetPikachu(p), reader);
}

void CheckGame(const save::SaveDocument& d, const GameNamed& named, const Json& game) {
    const Json ours = GameJson(d, named);
    if (game == ours) return;
    // Red and Blue saves are alike: either name fits a save of either.
    const bool redBlue = ours == "red/blue" || ours == "red" || ours == "blue";
    if (redBlue && (game == "red" || game == "blue" || game == "red/blue")) return;
    // The refusal's allowed text names the save's own game, so "yellow" given for a red/blue save
    // is refused with "red/blue" in it.
    throw NotThisGame{{Key(K::Game), Shown(game), Shown(ours) + ", this save's game"}};
}

// The Hall of Fame is the game's record: cleared, or left as it is.
void ApplyHallOfFame(save::SaveDocument& d, const Json& edit, const GameNamed& game) {
    // Giving back exactly the exported Hall of Fame changes nothing, so an export applied to its
    // own save passes. Any other value except an empty array is refused.
    if (edit == SaveJson(d, game)[Key(K::HallOfFame)]) return;
    if (edit != Json::array()) throw BadValue{Key(K::HallOfFame), Shown(edit), "[] to clear it, or the Hall of Fame as it is"};
    d.ClearHallOfFame();
}

}  // namespace

EditsApplied ApplyEdits(save::SaveDocument& d, const Json& edits, const EditChoices& choices) {
    // Top-level keys are checked before anything is applied, so an unknown key leaves the save
    // untouched.
    OnlyKnownKeys(edits, "", DocumentLeaves());
    const auto given = [&](K key) { return edits.contains(Key(key)); };
    const auto value = [&](K key) -> const Json& { return edits[Key(key)]; };
    if (given(K::Format) && value(K::Format) != kFormat) throw BadValue{Key(K::Format), Shown(value(K::Format)), kFormat};
    if (given(K::Game)) CheckGame(d, choices.game, value(K::Game));
    EditsApplied applied;
    // ReadingOf may fill applied.language, and the resulting NameReading is used for every region
    // that reads names.
    const NameReading names = ReadingOf(d, edits, applied.language);
    applied.names = names.names;
    std::vector<NotTaken>& notTaken = applied.notTaken;
    if (given(K::Trainer)) {
        ValueReader reader;
        // The whole trainer patch is read before SetTrainer, and the reader's notes go with
        // SetTrainer's verdict to RefuseUnlessTaken.
        const save::Trainer t = ReadTrainerPatch(value(K::Trainer), d.GetTrainer(), d.Layout(), reader, names);
        RefuseUnlessTaken(d.SetTrainer(t, choices.carry), reader);
    }
    // Party, boxes and Day Care each add the values the save did not keep as given to notTaken, in
    // document order.
    if (given(K::Party)) ApplyParty(d, value(K::Party), names, notTaken);
    if (given(K::Boxes)) ApplyBoxes(d, value(K::Boxes), names, notTaken);
    if (given(K::Daycare)) ApplyDaycare(d, value(K::Daycare), names, notTaken);
    // Items are read by names in the document's language alone, without the save's letters.
    if (given(K::Bag)) ApplyItems(d, save::ItemStore::Bag, value(K::Bag), names.names);
    if (given(K::PcItems)) ApplyItems(d, save::ItemStore::PcItems, value(K::PcItems), names.names);
    if (given(K::HallOfFame)) ApplyHallOfFame(d, value(K::HallOfFame), choices.game);
    if (given(K::Pikachu)) ApplyPikachu(d, value(K::Pikachu));
    // Last, so that a Pokedex given whole is what the save keeps, whatever the members put in marked.
    if (given(K::Pokedex)) ApplyPokedex(d, value(K::Pokedex));
    return applied;
}

}  // namespace savejson
