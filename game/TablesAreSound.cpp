// The games' tables as typed in, checked when they are compiled: complete,
// in order, each number, byte and name once, every name in the letters the
// games use.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/GameCounts.h"
#include "game/HmMoves.h"
#include "game/ItemTable.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"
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
// its number: HM01 is 0xC4, TM01 is 0xC9.
constexpr bool ItemTableIsSound() {
    constexpr uint8_t kFirstHm = 0xC4;
    constexpr uint8_t kFirstTm = 0xC9;
    constexpr uint8_t kLastTm = 0xFA;
    int previous = 0;
    for (const Item& item : kItems) {
        std::string_view name = item.name;
        if (item.id <= previous || item.id > kLastTm || name.empty()) return false;
        previous = item.id;
        if (item.id < kFirstHm) continue;
        const bool hm = item.id < kFirstTm;
        const unsigned number = hm ? item.id - kFirstHm + 1 : item.id - kFirstTm + 1;
        if (name.size() != 4 || name.substr(0, 2) != (hm ? "HM" : "TM") || item.key != hm) return false;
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

}  // namespace

}  // namespace game
