#include "json/SaveEdits.h"

#include "game/GameCounts.h"
#include "json/EditLanguage.h"
#include "json/EditVerdict.h"
#include "json/ItemEdits.h"
#include "json/MemberEdits.h"
#include "json/NumberSet.h"
#include "json/TrainerJson.h"
#include "save/DexFlags.h"
#include "save/ItemList.h"
#include "save/Pokedex.h"

namespace savejson {

namespace {

std::array<uint8_t, save::kDexFlagBytes> DexOf(const Json& value, const std::string& key,
                                               const std::array<uint8_t, save::kDexFlagBytes>& before) {
    std::vector<uint8_t> dex;
    const std::string allowed = "dex numbers 1 to " + std::to_string(game::kSpeciesCount) + ": all, none, or numbers and ranges as 1-10,25";
    for (uint32_t n : NumbersOfSet(value, key, game::kSpeciesCount, allowed))
        dex.push_back(uint8_t(n));
    return save::WithDexNumbers(before, dex);
}

void ApplyPokedex(save::SaveDocument& d, const Json& edits) {
    OnlyKnownKeys(edits, "pokedex", {"owned", "seen"});
    save::Pokedex p = d.GetPokedex();
    if (edits.contains("owned")) p.owned = DexOf(edits["owned"], "pokedex.owned", p.owned);
    if (edits.contains("seen")) p.seen = DexOf(edits["seen"], "pokedex.seen", p.seen);
    ValueReader none;
    RefuseUnlessTaken(d.SetPokedex(p), none);
}

void ApplyPikachu(save::SaveDocument& d, const Json& edits) {
    OnlyKnownKeys(edits, "pikachu", {"happiness", "mood"});
    ValueReader reader;
    save::Pikachu p = d.GetPikachu().value_or(save::Pikachu{});
    if (edits.contains("happiness")) p.happiness = uint8_t(reader.Number(edits["happiness"], "pikachu.happiness", kMostByte));
    if (edits.contains("mood")) p.mood = uint8_t(reader.Number(edits["mood"], "pikachu.mood", kMostByte));
    if (d.GetPikachu() == p) return;
    RefuseUnlessTaken(d.SetPikachu(p), reader);
}

void CheckGame(const save::SaveDocument& d, const GameNamed& named, const Json& game) {
    const Json ours = GameJson(d, named);
    if (game == ours) return;
    // Red and Blue saves are alike: either name fits a save of either.
    const bool redBlue = ours == "red/blue" || ours == "red" || ours == "blue";
    if (redBlue && (game == "red" || game == "blue" || game == "red/blue")) return;
    throw NotThisGame{{"game", Shown(game), Shown(ours) + ", this save's game"}};
}

// The Hall of Fame is the game's record: cleared, or left as it is.
void ApplyHallOfFame(save::SaveDocument& d, const Json& edit, const GameNamed& game) {
    if (edit == SaveJson(d, game)["hall_of_fame"]) return;
    if (edit != Json::array()) throw BadValue{"hall_of_fame", Shown(edit), "[] to clear it, or the Hall of Fame as it is"};
    d.ClearHallOfFame();
}

}  // namespace

EditsApplied ApplyEdits(save::SaveDocument& d, const Json& edits, const EditChoices& choices) {
    OnlyKnownKeys(edits, "", {"format", "game", "language", "trainer", "pokedex", "party", "boxes", "bag", "pc_items",
                              "daycare", "hall_of_fame", "pikachu"});
    if (edits.contains("format") && edits["format"] != kFormat) throw BadValue{"format", Shown(edits["format"]), kFormat};
    if (edits.contains("game")) CheckGame(d, choices.game, edits["game"]);
    EditsApplied applied;
    const NameReading names = ReadingOf(d, edits, applied.language);
    applied.names = names.names;
    std::vector<NotTaken>& notTaken = applied.notTaken;
    if (edits.contains("trainer")) {
        ValueReader reader;
        const save::Trainer t = ReadTrainerPatch(edits["trainer"], d.GetTrainer(), d.Layout(), reader, names);
        RefuseUnlessTaken(d.SetTrainer(t, choices.carry), reader);
    }
    if (edits.contains("party")) ApplyParty(d, edits["party"], names, notTaken);
    if (edits.contains("boxes")) ApplyBoxes(d, edits["boxes"], names, notTaken);
    if (edits.contains("daycare")) ApplyDaycare(d, edits["daycare"], names, notTaken);
    if (edits.contains("bag")) ApplyItems(d, save::ItemStore::Bag, edits["bag"], names.names);
    if (edits.contains("pc_items")) ApplyItems(d, save::ItemStore::PcItems, edits["pc_items"], names.names);
    if (edits.contains("hall_of_fame")) ApplyHallOfFame(d, edits["hall_of_fame"], choices.game);
    if (edits.contains("pikachu")) ApplyPikachu(d, edits["pikachu"]);
    // Last, so that a Pokedex given whole is what the save keeps, whatever the members put in marked.
    if (edits.contains("pokedex")) ApplyPokedex(d, edits["pokedex"]);
    return applied;
}

}  // namespace savejson
