#include "json/MemberEdits.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

#include "json/EditVerdict.h"
#include "json/MemberJson.h"
#include "save/DocumentKeys.h"
#include "save/GameText.h"
#include "save/MemberFields.h"
#include "save/PlaceKeys.h"
#include "save/SaveLayout.h"

namespace savejson {

namespace {

using save::MemberSlot;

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
        if (d.GetMember(slot)) RefuseUnlessTaken(d.ReleaseMember(slot), reader);
        return;
    }
    const save::MemberPlace place = slot.place;
    save::Member base = before.value_or(NoMember());
    if (!before) {
        ValueReader first;
        const MemberPatch given = ReadMemberPatch(patch, base, place, d.Layout(), key, first, names);
        for (const save::MemberField field : {save::MemberField::Species, save::MemberField::Level}) {
            const std::string needed = save::FieldKey(field);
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
        base = d.NewMember(slot, r.species, save::LevelIn(r, place)).value_or(base);
    }
    const MemberPatch after = ReadMemberPatch(patch, base, place, d.Layout(), key, reader, names);
    save::MemberEdit edit = d.EditMemberAsGiven(slot, after.member, after.given);
    RefuseUnlessTaken(edit.verdict, reader);
    if (after.statsDropped) {
        const std::string stats = save::FieldKey(save::MemberField::Stats);
        notTaken.push_back(StatsNotKept{Child(key, stats), Shown(patch[stats])});
    }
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
            RefuseUnlessTaken(d.ReleaseMember(slotAt(uint8_t(count - 1))), none);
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

}  // namespace

void ApplyParty(save::SaveDocument& d, const Json& edits, const NameReading& names, std::vector<NotTaken>& notTaken) {
    ApplyMemberList(d, edits, save::ListNameOf(MemberSlot::Party(0)), save::kMostPartyCount, d.GetParty(),
                    [](uint8_t index) { return MemberSlot::Party(index); }, names, notTaken);
}

void ApplyBoxes(save::SaveDocument& d, const Json& edits, const NameReading& names, std::vector<NotTaken>& notTaken) {
    using K = save::DocumentKey;
    const auto leaf = [](K key) { return std::string(save::LeafOf(key)); };
    OnlyKnownKeys(edits, save::FieldKey(K::Boxes), {leaf(K::CurrentBox), leaf(K::BoxesFormatted), leaf(K::BoxList)});
    // Which box is current and whether the boxes were ever changed are the game's to set.
    const std::string current = leaf(K::CurrentBox), formatted = leaf(K::BoxesFormatted);
    if (edits.contains(current) && edits[current] != d.CurrentBox() + 1)
        throw BadValue{save::FieldKey(K::CurrentBox), Shown(edits[current]),
                      std::to_string(d.CurrentBox() + 1) + ", the box the game has current (change boxes in the game)"};
    if (edits.contains(formatted) && edits[formatted] != d.BoxesFormatted())
        throw BadValue{save::FieldKey(K::BoxesFormatted), Shown(edits[formatted]),
                      std::string(d.BoxesFormatted() ? "true" : "false") + ", as the game has it (it formats the boxes at the first box change)"};
    if (!edits.contains(leaf(K::BoxList))) return;
    const Json& list = edits[leaf(K::BoxList)];
    const uint8_t boxCount = d.Layout().boxCount;
    std::map<uint8_t, Json> boxes;
    if (list.is_array()) {
        if (list.size() != boxCount)
            throw BadValue{save::FieldKey(K::BoxList), std::to_string(list.size()) + " boxes", std::to_string(boxCount) + " boxes"};
        for (uint8_t b = 0; b < boxCount; ++b) boxes[b] = list[b];
    } else {
        // "*" is every box the file holds.
        std::vector<uint8_t> held;
        for (uint8_t b = 0; b < boxCount; ++b)
            if (d.HasBox(b)) held.push_back(b);
        boxes = EditsByNumber(list, save::FieldKey(K::Boxes), boxCount, held);
    }
    // Not a structured binding: clang before 16 (emscripten's) lets no lambda capture one.
    for (const auto& boxEdit : boxes) {
        const uint8_t box = boxEdit.first;
        const Json& edit = boxEdit.second;
        const std::string key = save::ListNameOf(MemberSlot::Box(box, 0));
        const auto members = d.GetBox(box);
        // A box the file is too short to hold is null, and stays so.
        if (edit.is_null()) {
            if (members) throw BadValue{key, "null", "a list of members (the file holds this box)"};
            continue;
        }
        ApplyMemberList(d, edit, key, d.Layout().boxCapacity, members.value_or(std::vector<save::Member>{}),
                        [b = box](uint8_t index) { return MemberSlot::Box(b, index); }, names, notTaken);
    }
}

void ApplyDaycare(save::SaveDocument& d, const Json& edit, const NameReading& names, std::vector<NotTaken>& notTaken) {
    ApplyMember(d, MemberSlot::Daycare(), d.GetDaycare(), edit, names, notTaken);
}

}  // namespace savejson
