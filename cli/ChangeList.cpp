#include "cli/ChangeList.h"

#include <algorithm>
#include <set>
#include <utility>

#include "cli/ExportKeys.h"

namespace cli {

using savejson::Shown;
using savejson::Child;

namespace {

using F = save::MemberField;
using K = save::DocumentKey;

bool IsMember(const Json& value) {
    return value.is_object() && value.contains(Leaf(F::Species)) && value.contains(Leaf(F::Experience));
}

bool IsMemberList(const Json& value) { return value.is_array() && !value.empty() && IsMember(value[0]); }

// Numbers in order as a player types them: 1-3,7.
std::string Ranges(const Json& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size();) {
        size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last].get<int64_t>() + 1) ++last;
        text += (text.empty() ? "" : ",") + Shown(numbers[i]) + (last > i ? "-" + Shown(numbers[last]) : "");
        i = last + 1;
    }
    return text;
}

bool IsNumberList(const Json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number_integer(); });
}

std::string Summary(const Json& value) {
    if (value.is_null()) return "(none)";
    if (IsMember(value)) return MemberSummary(value);
    if (value.is_array()) {
        if (value.empty()) return "(none)";
        if (IsNumberList(value)) return Ranges(value);
        std::string joined;
        for (const Json& entry : value) joined += (joined.empty() ? "" : ",") + Summary(entry);
        return joined;
    }
    return Shown(value);
}

// A member's moves as the keys `set` takes name them: by slot, with their
// PP beside them.
Json KeyedMember(Json member) {
    if (!IsMember(member)) return member;
    using S = save::MoveSlotField;
    Json moves = Json::object();
    const Json& slots = member[Leaf(F::Moves)];
    for (size_t k = 0; k < slots.size(); ++k) {
        const std::string slot = std::to_string(k + 1);
        moves[slot] = slots[k][Leaf(S::Move)];
        for (const S field : {S::Pp, S::PpUps}) moves[slot + "." + Leaf(field)] = slots[k][Leaf(field)];
    }
    member[Leaf(F::Moves)] = moves;
    return member;
}

// The export as the keys `set` takes name its parts: boxes by number, items
// by name, the Hall of Fame by its number of teams. Member lists stay lists,
// compared member by member.
Json KeyedView(Json view) {
    Json& held = view[Leaf(K::Boxes)];
    Json boxes = Json::object();
    for (const K key : {K::CurrentBox, K::BoxesFormatted}) boxes[Leaf(key)] = held[Leaf(key)];
    Json& list = held[Leaf(K::BoxList)];
    for (size_t b = 0; b < list.size(); ++b) boxes[std::to_string(b + 1)] = list[b];
    view[Leaf(K::Boxes)] = boxes;
    view[Leaf(K::Daycare)] = KeyedMember(view[Leaf(K::Daycare)]);
    const std::string itemKey = Leaf(save::ItemField::Item), countKey = Leaf(save::ItemField::Count);
    for (const K store : {K::Bag, K::PcItems}) {
        Json counts = Json::object();
        for (const Json& entry : view[Leaf(store)]) {
            const std::string item = entry[itemKey];
            counts[item] = counts.contains(item) ? Json(Shown(counts[item]) + "," + Shown(entry[countKey])) : entry[countKey];
        }
        view[Leaf(store)] = counts;
    }
    view[Leaf(K::HallOfFame)] = std::to_string(view[Leaf(K::HallOfFame)].size()) + " teams";
    return view;
}

void Compare(const std::string& key, const Json& before, const Json& after, std::vector<Change>& lines);

// Two lists of members, the members that stayed as they were paired (the
// longest run of them in order), so that a member taken out is one line and
// those after it, moved up a slot, none; the others paired slot by slot
// between them, compared field by field.
void CompareMembers(const std::string& key, const Json& before, const Json& after, std::vector<Change>& lines) {
    const size_t n = before.size(), m = after.size();
    // stayed[i][j]: how many of before from i stay, in order, among after from j.
    std::vector<std::vector<size_t>> stayed(n + 1, std::vector<size_t>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            stayed[i][j] = before[i] == after[j] ? stayed[i + 1][j + 1] + 1 : std::max(stayed[i + 1][j], stayed[i][j + 1]);
    // The members that stayed, then an end past both lists.
    std::vector<std::pair<size_t, size_t>> kept;
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (before[i] == after[j]) kept.push_back({i++, j++});
        else if (stayed[i + 1][j] >= stayed[i][j + 1]) ++i;
        else ++j;
    }
    kept.push_back({n, m});
    // Between two that stayed, members are paired slot by slot; those left over were taken out or put in.
    std::vector<bool> out(n, false);
    for (size_t k = 0, i = 0, j = 0; k < kept.size(); i = kept[k].first + 1, j = kept[k].second + 1, ++k)
        for (size_t x = i + std::min(kept[k].first - i, kept[k].second - j); x < kept[k].first; ++x) out[x] = true;
    auto slot = [&](size_t index) { return Child(key, std::to_string(index + 1)); };
    for (size_t k = 0, i = 0, j = 0; k < kept.size(); i = kept[k].first + 1, j = kept[k].second + 1, ++k) {
        const size_t endI = kept[k].first, endJ = kept[k].second, paired = std::min(endI - i, endJ - j);
        for (size_t p = 0; p < paired; ++p) Compare(slot(j + p), KeyedMember(before[i + p]), KeyedMember(after[j + p]), lines);
        for (size_t x = i + paired; x < endI; ++x) {
            const bool movesUp = std::find(out.begin() + long(x) + 1, out.end(), false) != out.end();
            lines.push_back({slot(x), before[x], nullptr, movesUp});
        }
        for (size_t y = j + paired; y < endJ; ++y) lines.push_back({slot(y), nullptr, after[y]});
    }
}

void Compare(const std::string& key, const Json& before, const Json& after, std::vector<Change>& lines) {
    if (before == after) return;
    if (before.is_array() && after.is_array() && (IsMemberList(before) || IsMemberList(after)))
        return CompareMembers(key, before, after, lines);
    if (before.is_object() && after.is_object()) {
        std::set<std::string> seen;
        for (const auto& [name, value] : before.items()) {
            seen.insert(name);
            Compare(Child(key, name), value, after.contains(name) ? after[name] : Json(nullptr), lines);
        }
        for (const auto& [name, value] : after.items())
            if (!seen.count(name)) Compare(Child(key, name), Json(nullptr), value, lines);
        return;
    }
    lines.push_back({key, before, after});
}

// A member as a change names it in JSON; any other value as it is.
Json ValueJson(const Json& value) {
    if (!IsMember(value)) return value;
    Json named = Json::object();
    for (const F field : {F::Species, F::Nickname, F::Level}) named[Leaf(field)] = value[Leaf(field)];
    return named;
}

}  // namespace

std::string MemberSummary(const Json& member) {
    return Shown(member[Leaf(F::Species)]) + " \"" + Shown(member[Leaf(F::Nickname)]) + "\" level " + Shown(member[Leaf(F::Level)]);
}

std::vector<Change> ChangesBetween(Json before, Json after) {
    std::vector<Change> changes;
    Compare("", KeyedView(std::move(before)), KeyedView(std::move(after)), changes);
    return changes;
}

std::string LineOf(const Change& change) {
    return change.key + ": " + Summary(change.before) + " -> " + Summary(change.after) +
           (change.othersMoveUp ? "; the members after it move up a slot" : "");
}

std::vector<std::string> LinesOf(const std::vector<Change>& changes) {
    std::vector<std::string> lines;
    for (const Change& change : changes) lines.push_back(LineOf(change));
    return lines;
}

namespace {

// The member or region a key is within: party.2, boxes.3.7, daycare, or the
// first part of any other key (trainer, bag, pokedex, boxes for the current box).
std::string PlaceOf(const std::string& key) {
    std::vector<std::string> parts;
    for (size_t start = 0, dot = 0; dot != std::string::npos; start = dot + 1) {
        dot = key.find('.', start);
        parts.push_back(key.substr(start, dot == std::string::npos ? dot : dot - start));
    }
    const auto numbered = [&](size_t i) {
        return i < parts.size() && !parts[i].empty() && parts[i].find_first_not_of("0123456789") == std::string::npos;
    };
    if (parts[0] == Leaf(K::Party) && numbered(1)) return parts[0] + "." + parts[1];
    if (parts[0] == Leaf(K::Boxes) && numbered(1) && numbered(2)) return parts[0] + "." + parts[1] + "." + parts[2];
    return parts[0];
}

}  // namespace

std::vector<std::string> LinesShown(const std::vector<Change>& changes, bool verbose) {
    std::vector<std::pair<std::string, std::vector<const Change*>>> places;
    for (const Change& change : changes) {
        const std::string place = PlaceOf(change.key);
        if (places.empty() || places.back().first != place) places.push_back({place, {}});
        places.back().second.push_back(&change);
    }
    if (verbose || changes.size() <= kMostLinesListed || places.size() < 2) return LinesOf(changes);
    std::vector<std::string> lines;
    for (const auto& [place, within] : places)
        lines.push_back(within.size() == 1 ? LineOf(*within.front())
                                           : place + ": " + std::to_string(within.size()) + " fields");
    return lines;
}

Json JsonOf(const Change& change) {
    Json json = {{"key", change.key}, {"before", ValueJson(change.before)}, {"after", ValueJson(change.after)}};
    if (change.othersMoveUp) json["members_move_up"] = true;
    return json;
}

Json JsonOf(const std::vector<Change>& changes) {
    Json list = Json::array();
    for (const Change& change : changes) list.push_back(JsonOf(change));
    return list;
}

}  // namespace cli
