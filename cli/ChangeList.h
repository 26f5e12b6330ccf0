#pragma once
#include <string>
#include <vector>

#include "json/JsonValues.h"

// What an edit changed, one line a key in the keys `set` takes:
// "party.2.level: 5 -> 50", "bag.POTION: 5 -> 10", "party.3: (none) -> PIKACHU "SPARKY" level 12"; a member taken out of
// a list is one line, naming it.
namespace cli {

using savejson::Json;

// One change: the key, and its value before and after as the keyed export
// holds it (null where there was none); a member put in or taken out as a
// whole is the member.
struct Change {
    std::string key;
    Json before;
    Json after;
    // A member taken out of a list, with members after it that move up.
    bool othersMoveUp = false;
};

// A member as a change names it: PIKACHU "SPARKY" level 12.
std::string MemberSummary(const Json& member);

// The changes between two exports of the same save, in the document's order.
std::vector<Change> ChangesBetween(Json before, Json after);

// A change as its line says it: "party.2.level: 5 -> 50".
std::string LineOf(const Change& change);
std::vector<std::string> LinesOf(const std::vector<Change>& changes);

// The lines a command that edits prints: each change's own, unless they are
// many (more than kMostLinesListed) and span more than one member or region,
// then one line a member or region ("party.1: 12 fields", a single change's
// own line where it has one); verbose, each change's own all the same.
constexpr size_t kMostLinesListed = 24;
std::vector<std::string> LinesShown(const std::vector<Change>& changes, bool verbose);

// A change as --json gives it: {"key", "before", "after"}, a member as its
// species, nickname and level, and "members_move_up" where they do.
Json JsonOf(const Change& change);
Json JsonOf(const std::vector<Change>& changes);

}  // namespace cli
