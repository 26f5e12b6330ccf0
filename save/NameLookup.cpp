#include "save/NameLookup.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "game/CharacterMapJapanese.h"
#include "game/ItemNamesByLanguage.h"
#include "game/ItemTable.h"
#include "game/MachinePrefixes.h"
#include "game/MoveNamesByLanguage.h"
#include "game/MoveTable.h"
#include "game/SpeciesIndex.h"
#include "game/SpeciesNamesByLanguage.h"
#include "game/SpeciesTable.h"
#include "game/TypeNames.h"
#include "game/TypeNamesByLanguage.h"
#include "save/CharacterCodes.h"

namespace save {

namespace {

using game::Language;

// The games spell the two Nidoran with a sign our species table writes as a letter.
constexpr uint8_t kNidoranFemaleDex = 29, kNidoranMaleDex = 32;
constexpr std::string_view kNidoranFemale = "NIDORAN♀", kNidoranMale = "NIDORAN♂";

// The English games' species names by dex number, as they spell them,
// measured as the program is compiled: a save's language is guessed by
// comparing every member's nickname with its species' name.
constexpr auto kEnglishSpellings = [] {
    std::array<std::string_view, std::size(game::kSpecies) + 1> spellings{};
    for (const game::Species& s : game::kSpecies) spellings[s.dex] = s.name;
    spellings[kNidoranFemaleDex] = kNidoranFemale;
    spellings[kNidoranMaleDex] = kNidoranMale;
    return spellings;
}();

// The code points of UTF-8 text; a byte that starts no character stands for itself.
std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    for (size_t at = 0; at < text.size();) {
        const uint8_t lead = uint8_t(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (length == 1 || at + length > text.size()) {
            points += char32_t(lead);
            ++at;
            continue;
        }
        char32_t point = lead & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k) point = point << 6 | (uint8_t(text[at + k]) & 0x3F);
        points += point;
        at += length;
    }
    return points;
}

// The letters a typist may leave their accent off, as the letter without it.
struct Unaccented {
    std::u32string_view letters;
    std::u32string_view as;
};
constexpr Unaccented kUnaccented[] = {
    {U"àáâäÀÁÂÄ", U"A"}, {U"çÇ", U"C"}, {U"èéêëÈÉÊË", U"E"}, {U"ìíîïÌÍÎÏ", U"I"}, {U"ñÑ", U"N"},
    {U"òóôöÒÓÔÖ", U"O"}, {U"ùúûüÙÚÛÜ", U"U"}, {U"ß", U"SS"},  {U"♀", U"F"},       {U"♂", U"M"},
};

// A kana and the voicing mark typed after it as the voiced kana, as the
// Japanese naming screen makes it; none for a pair it does not make.
std::optional<char32_t> Voiced(char32_t kana, char32_t mark) {
    const std::u32string_view spacing = mark == U'\u3099' ? U"゛" : mark == U'\u309A' ? U"゜" : std::u32string_view(&mark, 1);
    for (const game::CharacterRow& row : game::kCharacterMapJapanese) {
        if (row.madeOf.empty()) continue;
        const std::u32string madeOf = CodePoints(row.madeOf);
        if (madeOf[0] == kana && madeOf.substr(1) == spacing) return CodePoints(row.text)[0];
    }
    return std::nullopt;
}

constexpr bool IsVoicingMark(char32_t c) { return c == U'゛' || c == U'゜' || c == U'\u3099' || c == U'\u309A'; }
constexpr bool IsKatakana(char32_t c) { return c >= U'ァ' && c <= U'ヶ'; }
constexpr bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }
constexpr bool IsFullWidthAscii(char32_t c) { return c >= U'！' && c <= U'～'; }
constexpr char32_t kFullWidthOffset = U'！' - U'!';
constexpr char32_t kKatakanaOffset = U'ァ' - U'ぁ';

// A name as the finders compare it: upper case, letters without their
// accents, the signs as letters, katakana as hiragana, a kana and its mark
// as the voiced kana, full-width letters and digits as ASCII, and without
// the spaces, hyphens, periods and apostrophes that people type or leave out
// as they please (POKEBALL, MR MIME, SOFT-BOILED). No two names of one kind
// in one language fold alike.
std::u32string Folded(std::string_view name) {
    std::u32string folded;
    for (char32_t c : CodePoints(name)) {
        // Kana are folded to hiragana as they come; the naming screen's pairs
        // are looked up in katakana, which has them all.
        if (IsVoicingMark(c) && !folded.empty() && IsHiragana(folded.back()))
            if (const auto voiced = Voiced(folded.back() + kKatakanaOffset, c)) {
                folded.back() = *voiced - kKatakanaOffset;
                continue;
            }
        if (IsKatakana(c)) c -= kKatakanaOffset;
        if (IsFullWidthAscii(c)) c -= kFullWidthOffset;
        if (c == U' ' || c == U'-' || c == U'.' || c == U'\'' || c == U'’' || c == U'　') continue;
        if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
        const auto accented = std::find_if(std::begin(kUnaccented), std::end(kUnaccented),
                                           [&](const Unaccented& u) { return u.letters.find(c) != std::u32string_view::npos; });
        if (accented != std::end(kUnaccented)) folded += accented->as;
        else folded += c;
    }
    return folded;
}

// No name of the games, nor key of a front end, is near this long; a text
// given longer is measured by its start, for folding it takes as long as it
// is and the table of edits grows with its length times each name's.
constexpr size_t kLongestNameMeasured = 64;

// A name is near another a typist meant within two slips, or when they
// begin alike for three letters (BULBA for BULBASAUR); past that, any name
// would be as near as the next, and the suggestion only misleads.
constexpr size_t kMostEditsNear = 2, kShortestPrefixNear = 3;

// Insertions, deletions, changes and swaps of two neighbours, the slips of
// a typist, one edit each.
size_t EditDistance(std::u32string_view a, std::u32string_view b) {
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

// A name of the static tables, or of the list's own store (an HM's or a
// TM's, which are built): the lists are made at a command's first lookup,
// and a copy of each name, most of them longer than a short string holds in
// kana, would cost more than the lookups.
struct Named {
    uint8_t code;
    std::string_view name;
};

enum class Kind : uint8_t { Species, Moves, Items, Types };

template <typename Row>
const char* NameIn(const Row& row, Language language) {
    switch (language) {
        case Language::French: return row.french;
        case Language::German: return row.german;
        case Language::Spanish: return row.spanish;
        case Language::Italian: return row.italian;
        case Language::Japanese: return row.japanese;
        case Language::English: break;
    }
    return nullptr;
}

// HM01 or TM50 as the game of language builds it: its prefix, then the two
// digits of the number as that game's character map prints them.
std::string MachineName(uint8_t item, Language language) {
    const game::MachinePrefixes& prefixes = game::kMachinePrefixes[size_t(language)];
    const bool hidden = item < game::kFirstTm;
    const unsigned number = hidden ? item - game::kFirstHm + 1u : item - game::kFirstTm + 1u;
    const game::CharacterSet set = game::CharacterSetOf(language);
    return std::string(hidden ? prefixes.hidden : prefixes.technical)
        .append(ReadingOf(set, uint8_t(game::kDigitZeroCode + number / 10)).text)
        .append(ReadingOf(set, uint8_t(game::kDigitZeroCode + number % 10)).text);
}

// Each name once, in the order of the first id that bears it, with the last
// id that bears it.
std::vector<Named> OncePerName(const std::vector<Named>& all) {
    std::vector<Named> names;
    std::unordered_map<std::string_view, size_t> at;
    for (const Named& n : all) {
        const auto [place, first] = at.try_emplace(n.name, names.size());
        if (first) names.push_back(n);
        else names[place->second].code = n.code;
    }
    return names;
}

// The names of kind in language; those built are kept in built, which the
// names point into.
std::vector<Named> NamesIn(Kind kind, Language language, std::deque<std::string>& built) {
    std::vector<Named> names;
    switch (kind) {
        case Kind::Species:
            for (const game::Species& species : game::kSpecies)
                names.push_back({species.internal, SpeciesSpelling(species.internal, language)});
            return names;
        case Kind::Moves:
            for (size_t i = 0; i < std::size(game::kMoves); ++i) {
                const char* name = NameIn(game::kMoveNames[i], language);
                names.push_back({game::kMoves[i].number, name ? name : game::kMoves[i].name});
            }
            return names;
        case Kind::Items:
            // The other languages' names follow the English table's items, which the HMs and TMs end.
            for (size_t i = 0; i < std::size(game::kItems); ++i) {
                const game::Item& item = game::kItems[i];
                if (item.id >= game::kFirstHm) {
                    names.push_back({item.id, built.emplace_back(MachineName(item.id, language))});
                    continue;
                }
                const char* name = NameIn(game::kItemNames[i], language);
                names.push_back({item.id, name ? name : item.name});
            }
            return OncePerName(names);
        case Kind::Types:
            for (size_t i = 0; i < std::size(game::kTypeNames); ++i) {
                const char* name = NameIn(game::kTypeNamesByLanguage[i], language);
                names.push_back({game::kTypeNames[i].code, name ? name : game::kTypeNames[i].name});
            }
            return names;
    }
    return names;
}

// A kind's names in a language, made when one of them is first asked for (a
// command asks for few kinds, in one language), and folded when one is
// first looked for.
class NameList {
public:
    NameList(Kind kind, Language language) : names_(NamesIn(kind, language, built_)) {}
    const std::vector<Named>& Names() const { return names_; }
    const std::vector<std::u32string>& FoldedNames() const {
        std::call_once(foldedOnce_, [this] {
            for (const Named& n : names_) folded_.push_back(Folded(n.name));
        });
        return folded_;
    }

private:
    std::deque<std::string> built_;  // before names_, which point into it
    std::vector<Named> names_;
    mutable std::once_flag foldedOnce_;
    mutable std::vector<std::u32string> folded_;
};

template <Kind K, Language L>
const NameList& ListOf() {
    static const NameList list(K, L);
    return list;
}

template <Kind K>
const NameList& ListOf(Language language) {
    switch (language) {
        case Language::English: break;
        case Language::French: return ListOf<K, Language::French>();
        case Language::German: return ListOf<K, Language::German>();
        case Language::Spanish: return ListOf<K, Language::Spanish>();
        case Language::Italian: return ListOf<K, Language::Italian>();
        case Language::Japanese: return ListOf<K, Language::Japanese>();
    }
    return ListOf<K, Language::English>();
}

std::optional<std::string> NameOf(const std::vector<Named>& names, uint8_t code) {
    for (const Named& n : names)
        if (n.code == code) return std::string(n.name);
    return std::nullopt;
}

// The name in language's list, else in the English one; the nearest of both
// lists, language's first, when it is in neither.
template <Kind K>
NameMatch Find(Language language, std::string_view name) {
    const std::u32string folded = Folded(name);
    std::vector<std::string> known;
    for (const Language in : {language, Language::English}) {
        const std::vector<Named>& names = ListOf<K>(in).Names();
        const std::vector<std::u32string>& foldedNames = ListOf<K>(in).FoldedNames();
        for (size_t i = 0; i < names.size(); ++i)
            if (foldedNames[i] == folded) return {names[i].code, {}};
        for (const Named& n : names) known.emplace_back(n.name);
        if (language == Language::English) break;
    }
    return {std::nullopt, NearestName(name, known)};
}

}  // namespace

std::string_view SpeciesSpelling(uint8_t speciesByte, Language language) {
    const uint8_t dex = game::kDexOfInternal[speciesByte];
    if (dex == 0) return {};
    const game::SpeciesNames& n = game::kSpeciesNames[dex - 1];
    switch (language) {
        case Language::French: return n.french;
        case Language::German: return n.german;
        case Language::Japanese: return n.japanese;
        // The Spanish games kept the English names (game/SpeciesNamesByLanguage.h), and so, as
        // far as is known, did the Italian ones.
        case Language::English:
        case Language::Spanish:
        case Language::Italian: break;
    }
    return kEnglishSpellings[dex];
}

std::optional<std::string> SpeciesName(uint8_t speciesByte) { return SpeciesName(speciesByte, Language::English); }
std::optional<std::string> SpeciesName(uint8_t speciesByte, Language language) {
    const std::string_view name = SpeciesSpelling(speciesByte, language);
    if (name.empty()) return std::nullopt;
    return std::string(name);
}
std::optional<std::string> MoveName(uint8_t move) { return MoveName(move, Language::English); }
std::optional<std::string> MoveName(uint8_t move, Language language) { return NameOf(ListOf<Kind::Moves>(language).Names(), move); }
std::optional<std::string> ItemName(uint8_t item) { return ItemName(item, Language::English); }
std::optional<std::string> ItemName(uint8_t item, Language language) { return NameOf(ListOf<Kind::Items>(language).Names(), item); }

std::optional<std::string> TypeName(uint8_t typeCode) { return TypeName(typeCode, Language::English); }
std::optional<std::string> TypeName(uint8_t typeCode, Language language) {
    return NameOf(ListOf<Kind::Types>(language).Names(), typeCode);
}

NameMatch FindSpecies(std::string_view name) { return FindSpecies(name, Language::English); }
NameMatch FindSpecies(std::string_view name, Language language) { return Find<Kind::Species>(language, name); }
NameMatch FindMove(std::string_view name) { return FindMove(name, Language::English); }
NameMatch FindMove(std::string_view name, Language language) { return Find<Kind::Moves>(language, name); }
NameMatch FindItem(std::string_view name) { return FindItem(name, Language::English); }
NameMatch FindItem(std::string_view name, Language language) { return Find<Kind::Items>(language, name); }
NameMatch FindType(std::string_view name) { return FindType(name, Language::English); }
NameMatch FindType(std::string_view name, Language language) { return Find<Kind::Types>(language, name); }

std::string NearestName(std::string_view given, const std::vector<std::string>& known) {
    const std::u32string folded = Folded(given.substr(0, kLongestNameMeasured));
    std::string nearest;
    size_t best = std::string::npos;
    for (const std::string& name : known) {
        const std::u32string other = Folded(name);
        const size_t distance = EditDistance(folded, other);
        const size_t shared = size_t(std::mismatch(folded.begin(), folded.end(), other.begin(), other.end()).first - folded.begin());
        if (distance > kMostEditsNear && shared < kShortestPrefixNear) continue;
        if (distance < best) best = distance, nearest = name;
    }
    return nearest;
}

size_t NameDistance(std::string_view a, std::string_view b) {
    return EditDistance(Folded(a.substr(0, kLongestNameMeasured)), Folded(b.substr(0, kLongestNameMeasured)));
}

std::u32string FoldedName(std::string_view name) { return Folded(name); }

bool NameHolds(std::string_view name, std::string_view part) {
    const std::u32string folded = Folded(part);
    return !folded.empty() && Folded(name).find(folded) != std::u32string::npos;
}

}  // namespace save
