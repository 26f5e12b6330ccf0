#include "cli/ChangeList.h"

#include <set>

namespace cli {

namespace {

bool IsMember(const Json& value) { return value.is_object() && value.contains("species") && value.contains("exp"); }

std::string Summary(const Json& value) {
    if (value.is_null()) return "(none)";
    if (IsMember(value))
        return Shown(value["species"]) + " \"" + Shown(value["nickname"]) + "\" level " + Shown(value["level"]);
    if (value.is_array()) {
        if (value.empty()) return "(none)";
        std::string joined;
        for (const Json& entry : value) joined += (joined.empty() ? "" : ",") + Summary(entry);
        return joined;
    }
    return Shown(value);
}

// The export as the keys `set` takes name its parts: boxes by number, moves
// by slot with their PP beside them, items by name, the Hall of Fame by its
// number of teams.
Json KeyedView(const Json& document) {
    Json view = document;
    auto keyMoves = [](Json& member) {
        if (!IsMember(member)) return;
        Json moves = Json::object();
        for (size_t k = 0; k < member["moves"].size(); ++k) {
            const std::string slot = std::to_string(k + 1);
            moves[slot] = member["moves"][k]["move"];
            moves[slot + ".pp"] = member["moves"][k]["pp"];
            moves[slot + ".pp_ups"] = member["moves"][k]["pp_ups"];
        }
        member["moves"] = moves;
    };
    auto keyMembers = [&](Json& list) {
        if (!list.is_array()) return;
        Json keyed = Json::object();
        for (size_t i = 0; i < list.size(); ++i) {
            keyMoves(list[i]);
            keyed[std::to_string(i + 1)] = list[i];
        }
        list = keyed;
    };
    keyMembers(view["party"]);
    Json boxes = Json::object();
    boxes["current"] = view["boxes"]["current"];
    boxes["formatted"] = view["boxes"]["formatted"];
    for (size_t b = 0; b < view["boxes"]["list"].size(); ++b) {
        Json box = view["boxes"]["list"][b];
        keyMembers(box);
        boxes[std::to_string(b + 1)] = box;
    }
    view["boxes"] = boxes;
    keyMoves(view["daycare"]);
    for (const char* store : {"bag", "pc_items"}) {
        Json counts = Json::object();
        for (const Json& entry : view[store]) {
            const std::string item = entry["item"];
            counts[item] = counts.contains(item) ? Json(Shown(counts[item]) + "," + Shown(entry["count"])) : entry["count"];
        }
        view[store] = counts;
    }
    view["hall_of_fame"] = std::to_string(view["hall_of_fame"].size()) + " teams";
    return view;
}

void Compare(const std::string& key, const Json& before, const Json& after, std::vector<std::string>& lines) {
    if (before == after) return;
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
    lines.push_back(key + ": " + Summary(before) + " -> " + Summary(after));
}

}  // namespace

std::vector<std::string> ChangesBetween(const Json& before, const Json& after) {
    std::vector<std::string> lines;
    Compare("", KeyedView(before), KeyedView(after), lines);
    return lines;
}

}  // namespace cli
