// The games' tables as typed in, checked when they are compiled: complete,
// in order, each number, byte and name once, every name in the letters the
// games use.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/CharacterMaps.h"
#include "game/GameCounts.h"
#include "game/HmMoves.h"
#include "game/ItemNamesByLanguage.h"
#include "game/ItemTable.h"
#include "game/Language.h"
#include "game/MachinePrefixes.h"
#include "game/MoveNamesByLanguage.h"
#include "game/MoveTable.h"
#include "game/SpeciesNamesByLanguage.h"
#include "game/SpeciesTable.h"
#include "game/TypeNames.h"
#include "game/TypeNamesByLanguage.h"
#include "game/YellowCatchRates.h"

namespace game {

namespace {

// The longest names the games' own menus leave room for.
constexpr size_t kSpeciesNameColumns = 11;
constexpr size_t kMoveNameColumns = 13;

constexpr bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

constexpr bool SpeciesTableIsSound() {
    if (std::size(kSpecies) != kSpeciesCount) return false;
    std::array<bool, 256> byteTaken{};
    for (size_t i = 0; i < std::size(kSpecies); ++i) {
        const Species& s = kSpecies[i];
        if (s.dex != i + 1 || s.internal == 0 || s.internal > kLastSpeciesByte || byteTaken[s.internal]) return false;
        byteTaken[s.internal] = true;
        // No species has a base stat or a catch rate of 0.
        const BaseStats& b = s.base;
        if (b.hp == 0 || b.attack == 0 || b.defense == 0 || b.speed == 0 || b.special == 0 || s.catchRate == 0) return false;
        std::string_view name = s.name;
        if (name.empty() || name.size() >= kSpeciesNameColumns) return false;
        for (char c : name)
            if (!IsLetter(c) && c != ' ' && c != '\'' && c != '-' && c != '.') return false;
    }
    return true;
}
static_assert(SpeciesTableIsSound(),
              "the species table must list dex numbers 1..151 once each, in order, no base stat or catch rate 0");

constexpr bool MoveTableIsSound() {
    if (std::size(kMoves) != kMoveCount) return false;
    for (size_t i = 0; i < std::size(kMoves); ++i) {
        std::string_view name = kMoves[i].name;
        if (kMoves[i].number != i + 1 || name.empty() || name.size() >= kMoveNameColumns) return false;
        // Every move's PP is a multiple of 5, from 5 to 40.
        if (kMoves[i].pp < 5 || kMoves[i].pp > 40 || kMoves[i].pp % 5 != 0) return false;
        for (char c : name)
            if (!IsLetter(c) && c != ' ' && c != '-') return false;
    }
    return true;
}
static_assert(MoveTableIsSound(), "the move table must list moves 1..165 once each, in order");

// Yellow's differences name each species once, in dex order, each with a
// rate other than Red's and Blue's.
constexpr bool YellowCatchRatesAreSound() {
    uint8_t previous = 0;
    for (const DexCatchRate& d : kYellowCatchRates) {
        if (d.dex <= previous || d.dex > std::size(kSpecies) || d.catchRate == 0) return false;
        if (d.catchRate == kSpecies[d.dex - 1].catchRate) return false;
        previous = d.dex;
    }
    return true;
}
static_assert(YellowCatchRatesAreSound(), "Yellow's catch rates must list differing species once each, in dex order");

// Items in ascending order of their ids, each named; from 0xC4 to 0xFA the
// five HMs (key items) and the fifty TMs (not key items), each named after
// its number as the English games build the name.
constexpr bool ItemTableIsSound() {
    const MachinePrefixes& english = kMachinePrefixes[size_t(Language::English)];
    int previous = 0;
    for (const Item& item : kItems) {
        std::string_view name = item.name;
        if (item.id <= previous || item.id > kLastTm || name.empty()) return false;
        previous = item.id;
        if (item.id < kFirstHm) continue;
        const bool hm = item.id < kFirstTm;
        const unsigned number = hm ? item.id - kFirstHm + 1 : item.id - kFirstTm + 1;
        if (name.size() != 4 || name.substr(0, 2) != (hm ? english.hidden : english.technical) || item.key != hm) return false;
        if (unsigned(name[2] - '0') * 10 + unsigned(name[3] - '0') != number) return false;
    }
    return true;
}
static_assert(ItemTableIsSound(),
              "the item table must list each id once, in order, each item named, the HMs and TMs after their numbers");

// The HMs' moves by the names the games give them, in the HMs' order.
constexpr bool HmMovesAreSound() {
    constexpr std::string_view kNames[] = {"CUT", "FLY", "SURF", "STRENGTH", "FLASH"};
    if (std::size(kHmMoves) != std::size(kNames)) return false;
    for (size_t i = 0; i < std::size(kHmMoves); ++i)
        if (kHmMoves[i] == 0 || kHmMoves[i] > std::size(kMoves) || kMoves[kHmMoves[i] - 1].name != kNames[i]) return false;
    return true;
}
static_assert(HmMovesAreSound(), "the HMs' moves must be CUT, FLY, SURF, STRENGTH and FLASH, in that order");

// Each language once, in the order of its enumerator, which indexes the
// language rows and the machine prefixes.
constexpr bool LanguageRowsAreSound() {
    if (std::size(kLanguages) != std::size(kMachinePrefixes)) return false;
    for (size_t i = 0; i < std::size(kLanguages); ++i)
        if (size_t(kLanguages[i].language) != i || size_t(kMachinePrefixes[i].language) != i) return false;
    return true;
}
static_assert(LanguageRowsAreSound(), "the languages and their machine prefixes must follow the enumerator's order");

// A character map lists its bytes in ascending order, a byte twice only for
// the two scripts of a Japanese tile, hiragana first; a token's text is in
// angle brackets and no other text is; the end mark is no character.
constexpr bool CharacterMapIsSound(std::span<const CharacterRow> map) {
    int previous = -1;
    for (size_t i = 0; i < map.size(); ++i) {
        const CharacterRow& row = map[i];
        if (row.code == 0x50 || row.code < previous) return false;
        if (row.code == previous &&
            (map[i - 1].glyph != Glyph::Hiragana || row.glyph != Glyph::Katakana))
            return false;
        previous = row.code;
        const bool token = row.glyph == Glyph::Ligature || row.glyph == Glyph::Tile;
        const bool bracketed = !row.text.empty() && row.text.front() == '<' && row.text.back() == '>';
        if (token != bracketed) return false;
    }
    return true;
}
static_assert(CharacterMapIsSound(kCharacterMapEnglish) && CharacterMapIsSound(kCharacterMapFrenchGerman) &&
                  CharacterMapIsSound(kCharacterMapSpanishItalian) && CharacterMapIsSound(kCharacterMapJapanese),
              "each character map must list its bytes once, in order, tokens in angle brackets");

constexpr bool Named(std::string_view name) { return !name.empty(); }

// The other languages' names list the same ids as the English tables, in
// the same order, every one named.
constexpr bool NamesByLanguageAreSound() {
    if (std::size(kSpeciesNames) != std::size(kSpecies) || std::size(kMoveNames) != std::size(kMoves) ||
        std::size(kTypeNamesByLanguage) != std::size(kTypeNames))
        return false;
    for (size_t i = 0; i < std::size(kSpeciesNames); ++i) {
        const SpeciesNames& s = kSpeciesNames[i];
        if (s.dex != kSpecies[i].dex || !Named(s.french) || !Named(s.german) || !Named(s.japanese)) return false;
    }
    for (size_t i = 0; i < std::size(kMoveNames); ++i) {
        const MoveNames& m = kMoveNames[i];
        if (m.number != kMoves[i].number || !Named(m.french) || !Named(m.german) || !Named(m.spanish) ||
            !Named(m.italian) || !Named(m.japanese))
            return false;
    }
    size_t items = 0;
    for (const Item& item : kItems) {
        if (item.id >= kFirstHm) break;
        if (items >= std::size(kItemNames)) return false;
        const ItemNames& n = kItemNames[items++];
        if (n.id != item.id || !Named(n.french) || !Named(n.german) || !Named(n.spanish) || !Named(n.italian) ||
            !Named(n.japanese))
            return false;
    }
    if (items != std::size(kItemNames)) return false;
    for (size_t i = 0; i < std::size(kTypeNames); ++i) {
        const TypeNamesByLanguage& t = kTypeNamesByLanguage[i];
        if (t.code != kTypeNames[i].code || !Named(t.french) || !Named(t.german) || !Named(t.spanish) ||
            !Named(t.italian) || !Named(t.japanese))
            return false;
    }
    return true;
}
static_assert(NamesByLanguageAreSound(),
              "every language's species, moves, items and types must follow the English tables' ids, each named");

}  // namespace

}  // namespace game
