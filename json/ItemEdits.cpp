#include "json/ItemEdits.h"

#include <algorithm>
#include <map>

#include "json/EditVerdict.h"
#include "save/DocumentKeys.h"
#include "save/ItemList.h"
#include "save/NameLookup.h"

namespace savejson {

namespace {

const std::string kQuantities = "1 to " + std::to_string(save::kMostItemQuantity);
const std::string kQuantitiesByName = kQuantities + ", or 0 to remove it";

uint8_t ItemOf(const std::string& name, const std::string& key, const std::string& given, game::Language language) {
    if (const auto byte = ByteOfText(name)) return *byte;
    const save::NameMatch match = save::FindItem(name, language);
    if (!match.code) throw BadValue{key, given, "an item of the games" + NearestText(match.nearest)};
    return *match.code;
}

// A count kept at the most a slot holds: refused as given, with the counts
// a slot takes.
void RefuseCountKept(const ValueReader& reader, const std::string& allowed) {
    if (reader.Saturations().empty()) return;
    const Saturated& s = reader.Saturations().front();
    throw BadValue{s.key, s.given, allowed};
}

std::vector<save::ItemStack> StacksOfList(const Json& edits, const std::string& key, game::Language language) {
    std::vector<save::ItemStack> stacks;
    ValueReader reader;
    for (size_t i = 0; i < edits.size(); ++i) {
        const std::string at = key + "." + std::to_string(i + 1);
        const std::string itemKey(save::KeyOf(save::ItemField::Item)), countKey(save::KeyOf(save::ItemField::Count));
        OnlyKnownKeys(edits[i], at, {itemKey, countKey});
        if (!edits[i].contains(itemKey) || !edits[i].contains(countKey))
            throw BadValue{at, Shown(edits[i]), "an entry with its item and its count"};
        const std::string name = reader.Text(edits[i][itemKey], Child(at, itemKey), "an item of the games");
        const uint8_t item = ItemOf(name, Child(at, itemKey), name, language);
        stacks.push_back({item, uint8_t(reader.Number(edits[i][countKey], Child(at, countKey), kMostByte, kQuantities))});
    }
    RefuseCountKept(reader, kQuantities);
    return stacks;
}

// stacks with item's count set: in the first stack of it, the others of it
// gone; a new stack at the end; no stack for 0.
void SetCount(std::vector<save::ItemStack>& stacks, uint8_t item, uint8_t quantity) {
    const auto isItem = [&](const save::ItemStack& s) { return s.item == item; };
    auto first = std::find_if(stacks.begin(), stacks.end(), isItem);
    if (first == stacks.end()) {
        if (quantity != 0) stacks.push_back({item, quantity});
        return;
    }
    first->quantity = quantity;
    stacks.erase(std::remove_if(first + 1, stacks.end(), isItem), stacks.end());
    if (quantity == 0) stacks.erase(first);
}

// stacks with the counts edits gives by item name; keyOfItem: the key each
// item was given by.
void SetCountsByName(std::vector<save::ItemStack>& stacks, const Json& edits, const std::string& key, game::Language language,
                     std::map<uint8_t, std::string>& keyOfItem) {
    ValueReader reader;
    for (const auto& [name, count] : edits.items()) {
        const std::string at = key + "." + name;
        const uint8_t item = ItemOf(name, at, Shown(count), language);
        const uint8_t quantity = uint8_t(reader.Number(count, at, kMostByte, kQuantitiesByName));
        // Names that differ only as the finder ignores (POTION, potion) name one item: the later would take the earlier's place unseen.
        if (const auto named = keyOfItem.find(item); named != keyOfItem.end())
            throw BadValue{at, Shown(count), "each item once (" + named->second + " gives the same item)"};
        keyOfItem[item] = at;
        SetCount(stacks, item, quantity);
    }
    RefuseCountKept(reader, kQuantitiesByName);
}

}  // namespace

void ApplyItems(save::SaveDocument& d, save::ItemStore store, const Json& edits, game::Language language) {
    const std::string key = save::FieldKey(store == save::ItemStore::Bag ? save::DocumentKey::Bag : save::DocumentKey::PcItems);
    const ValueReader none;
    if (edits.is_array()) return RefuseUnlessTaken(d.SetItems(store, StacksOfList(edits, key, language)), none);
    if (!edits.is_object()) throw BadValue{key, Shown(edits), "a list of items and counts, or counts by item name"};
    std::vector<save::ItemStack> stacks = d.GetItems(store);
    std::map<uint8_t, std::string> keyOfItem;
    SetCountsByName(stacks, edits, key, language, keyOfItem);
    save::EditVerdict verdict = d.SetItems(store, stacks);
    // The model names an entry by its place; the edit named it by its item.
    if (verdict && verdict->field.rfind(key + ".", 0) == 0) {
        const size_t entry = std::stoul(verdict->field.substr(key.size() + 1));
        const auto named = keyOfItem.find(stacks.at(entry - 1).item);
        if (named != keyOfItem.end()) verdict->field = named->second;
    }
    RefuseUnlessTaken(verdict, none);
}

}  // namespace savejson
