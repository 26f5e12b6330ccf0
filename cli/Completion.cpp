#include "cli/Completion.h"

#include <algorithm>

#include "cli/NearestKey.h"
#include "game/ItemTable.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"
#include "game/TypeNames.h"
#include "json/TrainerJson.h"
#include "save/DocumentKeys.h"
#include "save/MemberFields.h"
#include "save/NameLookup.h"
#include "save/SaveLayout.h"
#include "save/TrainerFields.h"

namespace cli {

using savejson::BadgeNames;

namespace {

// The item lists' keys, whose entries `set` names by their items.
std::vector<std::string> ItemLists() {
    return {save::FieldKey(save::DocumentKey::Bag), save::FieldKey(save::DocumentKey::PcItems)};
}

bool IsItemList(const std::string& key) {
    const std::vector<std::string> lists = ItemLists();
    return std::find(lists.begin(), lists.end(), key) != lists.end();
}

std::vector<std::string> PartsOf(const std::string& key) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dot; (dot = key.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(key.substr(start, dot - start));
    parts.push_back(key.substr(start));
    return parts;
}

// The numbers a slot letter of a key stands for in this save: its members'
// slots and the one after them (where a new member goes), boxes and moves
// all. box is the box a boxes.B.S key names, as typed before S.
std::vector<std::string> NumbersFor(const std::string& letter, const save::SaveDocument& document, uint8_t box) {
    size_t most = 0;
    const save::SaveLayout& layout = document.Layout();
    if (letter == "N") most = std::min<size_t>(document.GetParty().size() + 1, save::kMostPartyCount);
    else if (letter == "B") most = layout.boxCount;
    else if (letter == "S") most = std::min<size_t>(document.GetBox(box).value_or(std::vector<save::Member>{}).size() + 1,
                                                     layout.boxCapacity);
    else if (letter == "K") most = 4;
    std::vector<std::string> numbers;
    for (size_t n = 1; n <= most; ++n) numbers.push_back(std::to_string(n));
    // Every member of the party, or of the box, at once.
    if (letter == "N" || letter == "S") numbers.push_back("*");
    return numbers;
}

bool IsSlotLetter(const std::string& part) { return part == "N" || part == "B" || part == "S" || part == "K"; }

// Each of the keys (with slot letters) that typed's finished parts follow,
// offered up to its next part: "party." gives "party.1." ..., "party.1.le"
// "party.1.level="; a key that takes its own parts ends with a dot, one
// that takes a value with "=".
std::vector<std::string> NextParts(const std::vector<std::string>& keys, const std::string& typed,
                                   const save::SaveDocument& document, const char* valueMark) {
    const std::vector<std::string> typedParts = PartsOf(typed);
    const size_t done = typedParts.size() - 1;
    const std::string head = typed.substr(0, typed.size() - typedParts.back().size());
    std::vector<std::string> offered;
    for (const std::string& key : keys) {
        const std::vector<std::string> parts = PartsOf(key);
        if (parts.size() <= done) continue;
        bool follows = true;
        uint8_t box = 0;
        for (size_t i = 0; i < done && follows; ++i) {
            if (!IsSlotLetter(parts[i])) {
                follows = parts[i] == typedParts[i];
                continue;
            }
            const std::vector<std::string> numbers = NumbersFor(parts[i], document, box);
            follows = std::find(numbers.begin(), numbers.end(), typedParts[i]) != numbers.end();
            if (follows && parts[i] == "B") box = uint8_t(std::stoi(typedParts[i]) - 1);
        }
        if (!follows) continue;
        const bool last = parts.size() == done + 1;
        const std::vector<std::string> next =
            IsSlotLetter(parts[done]) ? NumbersFor(parts[done], document, box) : std::vector<std::string>{parts[done]};
        for (const std::string& part : next) offered.push_back(head + part + (last ? valueMark : "."));
    }
    return offered;
}

// The names a key's value takes, in the save's language; none for a key
// that takes none of them. A name's spaces are left out, as set takes it
// alike (POKéBALL) and the shell would split it.
std::vector<std::string> NamesFor(const std::string& key, game::Language language) {
    std::vector<std::string> names;
    const std::vector<std::string> parts = PartsOf(key);
    const std::string& last = parts.back();
    const bool moveSlot = parts.size() >= 2 && parts[parts.size() - 2] == save::KeyOf(save::MemberField::Moves);
    if (last == save::KeyOf(save::MemberField::Species))
        for (const game::Species& s : game::kSpecies) names.push_back(*save::SpeciesName(s.internal, language));
    else if (moveSlot)
        for (const game::Move& m : game::kMoves) names.push_back(*save::MoveName(m.number, language));
    else if (last == save::KeyOf(save::MemberField::Types))
        for (const game::TypeName& t : game::kTypeNames) names.push_back(*save::TypeName(t.code, language));
    else if (key == save::KeyOf(save::TrainerField::Badges))
        names = BadgeNames();
    else if (parts.size() == 1 && IsItemList(key))
        for (const game::Item& item : game::kItems)
            if (const auto name = save::ItemName(item.id, language)) names.push_back(*name);
    for (std::string& name : names) name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return names;
}

std::vector<std::string> Begun(std::vector<std::string> words, const std::string& typed) {
    std::vector<std::string> begun;
    for (std::string& word : words)
        if (word.starts_with(typed) && std::find(begun.begin(), begun.end(), word) == begun.end())
            begun.push_back(std::move(word));
    return begun;
}

std::optional<SaveFile> Read(const std::string& savePath, std::optional<game::Language> language) {
    SaveFile save{save::SaveDocument{}, {}};
    if (!save::TakesImage(save.document.Load(savePath).verdict)) return std::nullopt;
    if (language) save.document.SetLanguage(*language);
    return save;
}

}  // namespace

std::vector<std::string> KeysCompleted(const std::string& savePath, const std::string& typed,
                                       std::optional<game::Language> language) {
    const std::optional<SaveFile> save = Read(savePath, language);
    if (!save) return {};
    const game::Language named = save->document.GameLanguage().language;
    const size_t equals = typed.find('=');
    if (equals != std::string::npos) {
        std::string key = typed.substr(0, equals);
        // A member's key whatever slot it names: party.2.species is party.N.species.
        std::vector<std::string> values;
        for (const std::string& name : NamesFor(key, named)) values.push_back(key + "=" + name);
        return Begun(std::move(values), typed);
    }
    // The items of the bag and the PC by name, each its own key.
    for (const std::string& list : ItemLists())
        if (typed.starts_with(list + ".")) {
            std::vector<std::string> items;
            for (const std::string& name : NamesFor(list, named)) items.push_back(list + "." + name + "=");
            return Begun(std::move(items), typed);
        }
    // A key whose parts are keys of their own leads to them (trainer. to
    // trainer.money=), as the item lists lead to their items; a move slot
    // takes its move as well as leading to its PP.
    std::vector<std::string> keys;
    const std::vector<std::string> all = KeysOf(*save);
    for (const std::string& key : all)
        if (!IsItemList(key) &&
            (key.ends_with(".K") ||
             std::none_of(all.begin(), all.end(), [&](const std::string& k) { return k.starts_with(key + "."); })))
            keys.push_back(key);
    for (const std::string& list : ItemLists()) keys.push_back(list + ".ITEM");
    std::vector<std::string> offered = NextParts(keys, typed, save->document, "=");
    // bag. and pc_items. lead to the items' names, not to a part called ITEM.
    offered.erase(std::remove_if(offered.begin(), offered.end(), [](const std::string& k) { return k.ends_with("ITEM="); }),
                  offered.end());
    return Begun(std::move(offered), typed);
}

std::vector<std::string> PlacesCompleted(const std::string& savePath, const std::string& typed, bool to) {
    const std::optional<SaveFile> save = Read(savePath, std::nullopt);
    if (!save) return {};
    std::vector<std::string> places = {"party.N", "boxes.B", "boxes.B.S"};
    std::vector<std::string> offered = NextParts(places, typed, save->document, "");
    // A place is one slot or box, never every one.
    offered.erase(std::remove_if(offered.begin(), offered.end(), [](const std::string& p) { return p.find('*') != p.npos; }),
                  offered.end());
    // The Day Care is a place and a slot alike; the party a place a member goes to.
    offered.push_back(save::FieldKey(save::DocumentKey::Daycare));
    if (to) offered.push_back(save::FieldKey(save::DocumentKey::Party));
    return Begun(std::move(offered), typed);
}

}  // namespace cli
