#include "save/NameLookup.h"

#include <algorithm>
#include <array>

#include "game/ItemTable.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"
#include "game/TypeNames.h"

namespace save {

namespace {

// The games spell the two Nidoran with a sign our species table writes as a letter.
constexpr std::string_view kFemaleSign = "♀", kMaleSign = "♂";

// Built anew rather than replaced in place, which moves the rest of the
// text at each replacement: a long text given would take its length squared.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    replaced.reserve(text.size());
    size_t start = 0;
    for (size_t at; (at = text.find(from, start)) != std::string_view::npos; start = at + from.size()) {
        replaced.append(text.substr(start, at - start));
        replaced.append(to);
    }
    replaced.append(text.substr(start));
    return replaced;
}

// A name as the finders compare it: upper case, é as E, the signs as
// letters, and without the spaces, hyphens, periods and apostrophes that
// people type or leave out as they please (POKEBALL, MR MIME, SOFT-BOILED).
// No two names of one kind fold alike.
std::string Folded(std::string_view name) {
    std::string text(name);
    text = Replaced(text, "é", "E");
    text = Replaced(text, "É", "E");
    text = Replaced(text, kFemaleSign, "F");
    text = Replaced(text, kMaleSign, "M");
    std::erase_if(text, [](char c) { return c == ' ' || c == '-' || c == '.' || c == '\''; });
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return text;
}

// No name of the games, nor key of a front end, is near this long; a text
// given longer is measured by its start, for folding it takes as long as it
// is and the table of edits grows with its length times each name's.
constexpr size_t kLongestNameMeasured = 64;

// Insertions, deletions, changes and swaps of two neighbours, the slips of
// a typist, one edit each.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

struct Named {
    uint8_t code;
    std::string name;
};

std::vector<Named> SpeciesNames() {
    std::vector<Named> names;
    for (const game::Species& s : game::kSpecies) {
        std::string name = s.name;
        if (s.dex == 29) name = "NIDORAN" + std::string(kFemaleSign);
        if (s.dex == 32) name = "NIDORAN" + std::string(kMaleSign);
        names.push_back({s.internal, name});
    }
    return names;
}

std::vector<Named> MoveNames() {
    std::vector<Named> names;
    for (const game::Move& m : game::kMoves) names.push_back({m.number, m.name});
    return names;
}

std::vector<Named> TypeNames() {
    std::vector<Named> names;
    for (const game::TypeName& t : game::kTypeNames) names.push_back({t.code, t.name});
    return names;
}

// For each item of the table, whether an earlier item bears its name, and
// the id of the last item that bears it: worked out as the program is
// compiled, for looking for its names would be most of a short command.
struct ItemNaming {
    bool earlier = false;
    uint8_t lastId = 0;
};
constexpr auto kItemNaming = [] {
    // Each name measured once: measured again for every pair, the names cost
    // more steps than a compiler allows a constant.
    std::array<std::string_view, std::size(game::kItems)> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = game::kItems[i].name;
    std::array<ItemNaming, std::size(game::kItems)> naming{};
    for (size_t i = 0; i < naming.size(); ++i) {
        naming[i].lastId = game::kItems[i].id;
        for (size_t j = 0; j < naming.size(); ++j) {
            if (names[j] != names[i]) continue;
            if (j < i) naming[i].earlier = true;
            if (j > i) naming[i].lastId = game::kItems[j].id;
        }
    }
    return naming;
}();

// Each name once, with the last id that bears it.
std::vector<Named> ItemNames() {
    std::vector<Named> names;
    for (size_t i = 0; i < kItemNaming.size(); ++i)
        if (!kItemNaming[i].earlier) names.push_back({kItemNaming[i].lastId, game::kItems[i].name});
    return names;
}

const std::vector<Named>& Species() {
    static const std::vector<Named> names = SpeciesNames();
    return names;
}
const std::vector<Named>& Moves() {
    static const std::vector<Named> names = MoveNames();
    return names;
}
const std::vector<Named>& Items() {
    static const std::vector<Named> names = ItemNames();
    return names;
}
const std::vector<Named>& Types() {
    static const std::vector<Named> names = TypeNames();
    return names;
}

std::optional<std::string> NameOf(const std::vector<Named>& names, uint8_t code) {
    for (const Named& n : names)
        if (n.code == code) return n.name;
    return std::nullopt;
}

NameMatch Find(const std::vector<Named>& names, std::string_view name) {
    const std::string folded = Folded(name);
    std::vector<std::string> known;
    for (const Named& n : names) {
        if (Folded(n.name) == folded) return {n.code, {}};
        known.push_back(n.name);
    }
    return {std::nullopt, NearestName(name, known)};
}

}  // namespace

std::optional<std::string> SpeciesName(uint8_t speciesByte) { return NameOf(Species(), speciesByte); }
std::optional<std::string> MoveName(uint8_t move) { return NameOf(Moves(), move); }
std::optional<std::string> ItemName(uint8_t item) { return NameOf(Items(), item); }
std::optional<std::string> TypeName(uint8_t type) { return NameOf(Types(), type); }

NameMatch FindSpecies(std::string_view name) { return Find(Species(), name); }
NameMatch FindMove(std::string_view name) { return Find(Moves(), name); }
NameMatch FindItem(std::string_view name) { return Find(Items(), name); }
NameMatch FindType(std::string_view name) { return Find(Types(), name); }

std::string NearestName(std::string_view given, const std::vector<std::string>& known) {
    const std::string folded = Folded(given.substr(0, kLongestNameMeasured));
    std::string nearest;
    size_t best = std::string::npos;
    for (const std::string& name : known) {
        const size_t distance = EditDistance(folded, Folded(name));
        if (distance < best) best = distance, nearest = name;
    }
    return nearest;
}

size_t NameDistance(std::string_view a, std::string_view b) {
    return EditDistance(Folded(a.substr(0, kLongestNameMeasured)), Folded(b.substr(0, kLongestNameMeasured)));
}

}  // namespace save
