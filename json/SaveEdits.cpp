#include "json/SaveEdits.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

#include "json/MemberJson.h"
#include "json/NumberSet.h"
#include "json/SaveJson.h"
#include "json/TrainerJson.h"
#include "game/GameCounts.h"
#include "save/GameText.h"
#include "save/NameLookup.h"
#include "save/SaveLayout.h"

namespace savejson {

namespace {

using save::MemberSlot;

// A number saturated to fit its field: refused by the model's check, as the
// number given, where the check names the field; else by the range the
// field's reader was given (its width where none was).
void RefuseSaturated(const ValueReader& reader, const save::EditVerdict& modelVerdict) {
    if (reader.Saturations().empty()) return;
    const Saturated& s = reader.Saturations().front();
    if (modelVerdict && modelVerdict->field == s.key) {
        save::Refusal refused = *modelVerdict;
        refused.value = s.given;
        throw refused;
    }
    throw BadValue{s.key, s.given, s.allowed};
}

void Put(save::EditVerdict verdict, const ValueReader& reader) {
    RefuseSaturated(reader, verdict);
    if (verdict) throw *verdict;
}

// A member with no more than its names' end marks, as an empty slot holds it.
save::Member NoMember() {
    save::Member m;
    m.nickname.fill(save::kNameTerminator);
    m.otName.fill(save::kNameTerminator);
    return m;
}

// The member at slot with patch over it (before: the member there when the
// edit began, none for an empty slot), or emptied by null. An empty slot
// takes a new member of the species and level given, as the game makes one,
// with the rest of patch over it. What the game's rules did not take as
// given is put in notTaken.
void ApplyMember(save::SaveDocument& d, const MemberSlot& slot, const std::optional<save::Member>& before, const Json& patch,
                 const NameReading& names, std::vector<NotTaken>& notTaken) {
    const std::string key = save::NameOf(slot);
    ValueReader reader;
    if (patch.is_null()) {
        // null over an empty slot leaves it so.
        if (d.GetMember(slot)) Put(d.ReleaseMember(slot), reader);
        return;
    }
    const save::MemberPlace place = slot.place;
    save::Member base = before.value_or(NoMember());
    if (!before) {
        ValueReader first;
        const MemberPatch given = ReadMemberPatch(patch, base, place, d.Layout(), key, first, names);
        for (const char* needed : {"species", "level"}) {
            if (patch.contains(needed)) continue;
            // The document refuses a slot past the one after the last before it
            // looks at the member; one it takes is a member it made whole.
            const save::EditVerdict verdict = d.EditMemberAsGiven(slot, given.member, given.given).verdict;
            if (!verdict) return;
            if (verdict->field.rfind(key + ".", 0) != 0) throw *verdict;
            throw BadValue{key, Shown(patch), "a new member's species and level in an empty slot (" + Child(key, needed) + " is missing)"};
        }
        const save::PartyRecord& r = given.member.record;
        // A species or level the game has not is refused by EditMember, as for any member.
        base = d.NewMember(slot, r.species, place == save::MemberPlace::Party ? r.level : r.boxLevel).value_or(base);
    }
    const MemberPatch after = ReadMemberPatch(patch, base, place, d.Layout(), key, reader, names);
    save::MemberEdit edit = d.EditMemberAsGiven(slot, after.member, after.given);
    Put(edit.verdict, reader);
    if (after.statsDropped) notTaken.push_back(StatsNotKept{Child(key, "stats"), Shown(patch["stats"])});
    notTaken.insert(notTaken.end(), edit.overruled.begin(), edit.overruled.end());
}

// over with what patch gives put over it, object by object: the edit of
// every member of a place, and a slot's own edit over it.
Json Over(const Json& over, const Json& patch) {
    if (!over.is_object() || !patch.is_object()) return patch;
    Json merged = over;
    for (const auto& [name, value] : patch.items()) merged[name] = merged.contains(name) ? Over(merged[name], value) : value;
    return merged;
}

// The edits of an object keyed by number (1..count), with "*" for every one
// there is (present, counted from 0): each number's edit over the edit of
// every one.
std::map<uint8_t, Json> EditsByNumber(const Json& edits, const std::string& key, uint8_t count,
                                      const std::vector<uint8_t>& present) {
    Json numbered = edits;
    if (numbered.is_object()) numbered.erase("*");
    std::vector<std::string> numbers;
    for (uint8_t i = 1; i <= count; ++i) numbers.push_back(std::to_string(i));
    OnlyKnownKeys(numbered, key, numbers);
    std::map<uint8_t, Json> byIndex;
    for (const auto& [number, edit] : numbered.items()) byIndex[uint8_t(std::stoi(number) - 1)] = edit;
    if (edits.contains("*"))
        for (uint8_t i : present) byIndex[i] = byIndex.count(i) ? Over(edits["*"], byIndex[i]) : edits["*"];
    return byIndex;
}

// A list of members: as a list, the whole list; as an object, the slots it
// names, "*" every member there.
void ApplyMemberList(save::SaveDocument& d, const Json& edits, const std::string& key, uint8_t capacity,
                     const std::vector<save::Member>& members, const std::function<MemberSlot(uint8_t)>& slotAt,
                     const NameReading& names, std::vector<NotTaken>& notTaken) {
    if (edits.is_array()) {
        if (edits.size() > capacity)
            throw BadValue{key, std::to_string(edits.size()) + " members", "at most " + std::to_string(capacity)};
        // Members first, at the slots they end up in; then the list cut to length.
        std::vector<std::pair<std::optional<save::Member>, const Json*>> kept;
        for (size_t i = 0; i < edits.size(); ++i)
            if (!edits[i].is_null())
                kept.push_back({i < members.size() ? std::optional(members[i]) : std::nullopt, &edits[i]});
        for (size_t i = 0; i < kept.size(); ++i) {
            // A member that moves up a slot is edited from what it was.
            ApplyMember(d, slotAt(uint8_t(i)), kept[i].first, *kept[i].second, names, notTaken);
        }
        for (size_t count = members.size() > kept.size() ? members.size() : 0; count > kept.size(); --count) {
            ValueReader none;
            Put(d.ReleaseMember(slotAt(uint8_t(count - 1))), none);
        }
        return;
    }
    std::vector<uint8_t> emptied;
    // In slot order, so that slots past the last fill one after another.
    std::vector<uint8_t> present(members.size());
    std::iota(present.begin(), present.end(), uint8_t(0));
    for (const auto& [index, patch] : EditsByNumber(edits, key, capacity, present)) {
        if (patch.is_null()) emptied.push_back(index);
        else ApplyMember(d, slotAt(index), index < members.size() ? std::optional(members[index]) : std::nullopt, patch, names,
                         notTaken);
    }
    // From the last, so that the slots named are those of the list as it was.
    std::sort(emptied.rbegin(), emptied.rend());
    for (uint8_t index : emptied) ApplyMember(d, slotAt(index), std::nullopt, nullptr, names, notTaken);
}

void ApplyBoxes(save::SaveDocument& d, const Json& edits, const NameReading& names, std::vector<NotTaken>& notTaken) {
    OnlyKnownKeys(edits, "boxes", {"current", "formatted", "list"});
    // Which box is current and whether the boxes were ever changed are the game's to set.
    if (edits.contains("current") && edits["current"] != d.CurrentBox() + 1)
        throw BadValue{"boxes.current", Shown(edits["current"]),
                      std::to_string(d.CurrentBox() + 1) + ", the box the game has current (change boxes in the game)"};
    if (edits.contains("formatted") && edits["formatted"] != d.BoxesFormatted())
        throw BadValue{"boxes.formatted", Shown(edits["formatted"]),
                      std::string(d.BoxesFormatted() ? "true" : "false") + ", as the game has it (it formats the boxes at the first box change)"};
    if (!edits.contains("list")) return;
    const Json& list = edits["list"];
    const uint8_t boxCount = d.Layout().boxCount;
    std::map<uint8_t, Json> boxes;
    if (list.is_array()) {
        if (list.size() != boxCount)
            throw BadValue{"boxes.list", std::to_string(list.size()) + " boxes", std::to_string(boxCount) + " boxes"};
        for (uint8_t b = 0; b < boxCount; ++b) boxes[b] = list[b];
    } else {
        // "*" is every box the file holds.
        std::vector<uint8_t> held;
        for (uint8_t b = 0; b < boxCount; ++b)
            if (d.HasBox(b)) held.push_back(b);
        boxes = EditsByNumber(list, "boxes", boxCount, held);
    }
    for (const auto& [box, edit] : boxes) {
        const std::string key = save::ListNameOf(MemberSlot::Box(box, 0));
        const auto members = d.GetBox(box);
        // A box the file is too short to hold is null, and stays so.
        if (edit.is_null()) {
            if (members) throw BadValue{key, "null", "a list of members (the file holds this box)"};
            continue;
        }
        ApplyMemberList(d, edit, key, d.Layout().boxCapacity, members.value_or(std::vector<save::Member>{}),
                        [box](uint8_t index) { return MemberSlot::Box(box, index); }, names, notTaken);
    }
}

void ApplyItems(save::SaveDocument& d, save::ItemStore store, const Json& edits, game::Language language) {
    const std::string key = store == save::ItemStore::Bag ? "bag" : "pc_items";
    std::vector<save::ItemStack> stacks = d.GetItems(store);
    ValueReader reader;
    auto itemOf = [&](const std::string& name, const std::string& at, const std::string& given) {
        if (const auto byte = ByteOfText(name)) return *byte;
        const save::NameMatch match = save::FindItem(name, language);
        if (!match.code) throw BadValue{at, given, "an item of the games" + NearestText(match.nearest)};
        return *match.code;
    };
    const std::string quantities = "1 to " + std::to_string(save::kMaxItemQuantity);
    if (edits.is_array()) {
        stacks.clear();
        for (size_t i = 0; i < edits.size(); ++i) {
            const std::string at = key + "." + std::to_string(i + 1);
            OnlyKnownKeys(edits[i], at, {"item", "count"});
            if (!edits[i].contains("item") || !edits[i].contains("count"))
                throw BadValue{at, Shown(edits[i]), "an entry with its item and its count"};
            const std::string name = reader.Text(edits[i]["item"], at + ".item", "an item of the games");
            const uint8_t item = itemOf(name, at + ".item", name);
            stacks.push_back({item, uint8_t(reader.Number(edits[i]["count"], at + ".count", kWidestByte, quantities))});
        }
        if (!reader.Saturations().empty()) {
            const Saturated& s = reader.Saturations().front();
            throw BadValue{s.key, s.given, quantities};
        }
        return Put(d.SetItems(store, stacks), reader);
    }
    if (!edits.is_object()) throw BadValue{key, Shown(edits), "a list of items and counts, or counts by item name"};
    std::map<uint8_t, std::string> keyOfItem;  // the key each item was given by
    for (const auto& [name, count] : edits.items()) {
        const std::string at = key + "." + name;
        const uint8_t item = itemOf(name, at, Shown(count));
        const uint8_t quantity = uint8_t(reader.Number(count, at, kWidestByte, quantities + ", or 0 to remove it"));
        // Names that differ only as the finder ignores (POTION, potion) name one item: the later would take the earlier's place unseen.
        if (const auto named = keyOfItem.find(item); named != keyOfItem.end())
            throw BadValue{at, Shown(count), "each item once (" + named->second + " gives the same item)"};
        keyOfItem[item] = at;
        auto first = std::find_if(stacks.begin(), stacks.end(), [&](const save::ItemStack& s) { return s.item == item; });
        if (first != stacks.end()) {
            first->quantity = quantity;
            stacks.erase(std::remove_if(first + 1, stacks.end(), [&](const save::ItemStack& s) { return s.item == item; }),
                         stacks.end());
            if (quantity == 0) stacks.erase(first);
        } else if (quantity != 0) {
            stacks.push_back({item, quantity});
        }
    }
    if (!reader.Saturations().empty()) {
        const Saturated& s = reader.Saturations().front();
        throw BadValue{s.key, s.given, quantities + ", or 0 to remove it"};
    }
    save::EditVerdict verdict = d.SetItems(store, stacks);
    // The model names an entry by its place; the edit named it by its item.
    if (verdict && verdict->field.rfind(key + ".", 0) == 0) {
        const size_t entry = std::stoul(verdict->field.substr(key.size() + 1));
        const auto named = keyOfItem.find(stacks.at(entry - 1).item);
        if (named != keyOfItem.end()) verdict->field = named->second;
    }
    Put(verdict, reader);
}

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
    Put(d.SetPokedex(p), none);
}

void ApplyPikachu(save::SaveDocument& d, const Json& edits) {
    OnlyKnownKeys(edits, "pikachu", {"happiness", "mood"});
    ValueReader reader;
    save::Pikachu p = d.GetPikachu().value_or(save::Pikachu{});
    if (edits.contains("happiness")) p.happiness = uint8_t(reader.Number(edits["happiness"], "pikachu.happiness", kWidestByte));
    if (edits.contains("mood")) p.mood = uint8_t(reader.Number(edits["mood"], "pikachu.mood", kWidestByte));
    if (d.GetPikachu() == p) return;
    Put(d.SetPikachu(p), reader);
}

void CheckGame(const save::SaveDocument& d, const GameNamed& named, const Json& game) {
    const Json ours = GameJson(d, named);
    if (game == ours) return;
    // Red and Blue saves are alike: either name fits a save of either.
    const bool redBlue = ours == "red/blue" || ours == "red" || ours == "blue";
    if (redBlue && (game == "red" || game == "blue" || game == "red/blue")) return;
    throw NotThisGame{{"game", Shown(game), Shown(ours) + ", this save's game"}};
}

// "en, fr, de, es, it, ja".
std::string EveryLanguageCode() {
    std::string codes;
    for (const game::LanguageRow& row : game::kLanguages) codes += (codes.empty() ? "" : ", ") + std::string(row.code);
    return codes;
}

// The names of edits as their "language" gives them: the document's word
// over the language the save's names suggest, the user's over both.
NameReading ReadingOf(save::SaveDocument& d, const Json& edits, std::optional<DocumentLanguage>& said) {
    const save::SaveLanguage before = d.GameLanguage();
    if (!edits.contains("language")) return NameReading::OfSave(before);
    const Json& given = edits["language"];
    const std::optional<game::Language> language =
        given.is_string() ? game::LanguageOfCode(given.get<std::string>()) : std::nullopt;
    if (!language)
        throw LanguageRefused{{"language", Shown(given), "a language of the games: " + EveryLanguageCode()},
                              LanguageRefused::Why::NoSuchLanguage};
    if (*language == before.language) return NameReading::OfSave(before);
    said = DocumentLanguage{Shown(given), *language, before.language, false};
    if (before.basis == save::LanguageBasis::Given) return {*language, before};
    if (!d.SetLanguage(*language))
        throw LanguageRefused{{"language", Shown(given), "a language whose games lay their saves out as this one is laid out"},
                              LanguageRefused::Why::OtherLayout};
    said->saveReadAsIt = true;
    return NameReading::OfSave(d.GameLanguage());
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
        Put(d.SetTrainer(t, choices.carry), reader);
    }
    if (edits.contains("party"))
        ApplyMemberList(d, edits["party"], save::ListNameOf(MemberSlot::Party(0)), save::kMaxPartyCount, d.GetParty(),
                        [](uint8_t index) { return MemberSlot::Party(index); }, names, notTaken);
    if (edits.contains("boxes")) ApplyBoxes(d, edits["boxes"], names, notTaken);
    if (edits.contains("daycare")) ApplyMember(d, MemberSlot::Daycare(), d.GetDaycare(), edits["daycare"], names, notTaken);
    if (edits.contains("bag")) ApplyItems(d, save::ItemStore::Bag, edits["bag"], names.names);
    if (edits.contains("pc_items")) ApplyItems(d, save::ItemStore::PcItems, edits["pc_items"], names.names);
    if (edits.contains("hall_of_fame") && edits["hall_of_fame"] != SaveJson(d, choices.game)["hall_of_fame"]) {
        if (edits["hall_of_fame"] != Json::array())
            throw BadValue{"hall_of_fame", Shown(edits["hall_of_fame"]), "[] to clear it, or the Hall of Fame as it is"};
        d.ClearHallOfFame();
    }
    if (edits.contains("pikachu")) ApplyPikachu(d, edits["pikachu"]);
    // Last, so that a Pokedex given whole is what the save keeps, whatever the members put in marked.
    if (edits.contains("pokedex")) ApplyPokedex(d, edits["pokedex"]);
    return applied;
}

}  // namespace savejson
