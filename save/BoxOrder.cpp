/*
 * Sorts a box's members by dex number, nickname or box level. Each member gets its sort key once,
 * and a stable sort on the keys leaves members with equal keys in the order they had.
 */
#include "save/BoxOrder.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "game/SpeciesIndex.h"
#include "save/NameLookup.h"
#include "save/NameText.h"

namespace save {

namespace {

// What the order compares a member by: one of these is set, the others left.
struct Key {
    // Only one of the two fields differs between members under a given order, and the other is
    // left at its default. So comparing the pair compares by that one field.
    uint8_t number = 0;
    std::u32string name;
    bool operator<(const Key& other) const { return std::tie(number, name) < std::tie(other.number, other.name); }
};

Key KeyOf(const Member& m, BoxOrder order, game::CharacterSet set) {
    switch (order) {
        // The species byte is an internal index; kDexOfInternal turns it into the Pokedex number
        // the order goes by.
        case BoxOrder::Dex: return {game::kDexOfInternal[m.record.species], {}};
        // The nickname is read in the save's character set and then folded, so case and accents do
        // not change the order.
        case BoxOrder::Name: return {0, FoldedName(NameText(m.nickname, set))};
        case BoxOrder::Level: break;
    }
    // Level is the fallback after the switch, so any order value the switch does not name also
    // sorts by box level.
    return {LevelIn(m.record, MemberPlace::Box), {}};
}

}  // namespace

std::vector<Member> InOrder(std::vector<Member> members, BoxOrder order, game::Language language) {
    const game::CharacterSet set = game::CharacterSetOf(language);
    std::vector<std::pair<Key, Member>> keyed;
    keyed.reserve(members.size());
    // Each member is moved into its pair, so the input vector is left holding moved-from members.
    // It is filled again below.
    for (Member& m : members) keyed.emplace_back(KeyOf(m, order, set), std::move(m));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The result has as many members as the input, so each slot of the moved-from vector is
    // assigned back in sorted order.
    for (size_t i = 0; i < keyed.size(); ++i) members[i] = std::move(keyed[i].second);
    return members;
}

}  // namespace save
