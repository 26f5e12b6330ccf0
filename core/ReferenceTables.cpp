/*
 * Builds at compile time the sorted name rows for moves and species, and the maps between row
 * positions, game numbers and internal species bytes. Static assertions first check the source
 * tables for order, range and spelling. Each row is a fixed-width char array holding the padded
 * name, '#', a three-digit number and a zero byte. Sorting the arrays therefore orders rows by
 * name, and the number is read back from the digits. The exported constants are copies of the
 * constexpr arrays built here.
 */
#include "core/ReferenceTables.h"

#include <algorithm>
#include <string_view>

#include "core/ItemTable.h"
#include "core/MoveTable.h"
#include "core/SpeciesTable.h"
#include "core/YellowCatchRates.h"

namespace core {

namespace {

// Names must be shorter than these widths; only the checks below use them.
constexpr size_t kMoveNameColumns = 13;
constexpr size_t kSpeciesNameColumns = 11;
// The highest internal byte a species may have.
constexpr uint8_t kLastSpeciesByte = 190;

constexpr bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// "NAME", padded to nameColumns, then "#", three digits and a zero byte.
template <size_t Size>
constexpr std::array<char, Size> FormatRow(std::string_view name, unsigned number) {
    constexpr size_t nameColumns = Size - 5;
    std::array<char, Size> row{};
    // Names longer than nameColumns would be cut short; the checks below keep the names shorter.
    for (size_t c = 0; c < nameColumns; ++c) row[c] = c < name.size() ? name[c] : ' ';
    row[nameColumns] = '#';
    row[nameColumns + 1] = char('0' + number / 100);
    row[nameColumns + 2] = char('0' + number / 10 % 10);
    row[nameColumns + 3] = char('0' + number % 10);
    return row;
}

// The tables as written: complete, in order, each number, byte and name once,
// every name fitting its column in the letters the games use.
constexpr bool SpeciesTableIsSound() {
    if (std::size(kSpecies) != kSpeciesRowCount) return false;
    // Marks each internal byte as it is met, so a second species with the same byte fails.
    std::array<bool, 256> byteTaken{};
    for (size_t i = 0; i < std::size(kSpecies); ++i) {
        const Species& s = kSpecies[i];
        // A species' dex number must be its position plus one, and its internal byte must be from
        // 1 to kLastSpeciesByte.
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
    // Row 0 of the move rows is "-NIC-", which is not in kMoves, hence one fewer.
    if (std::size(kMoves) != kMoveRowCount - 1) return false;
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
    // Starting at 0 and requiring each dex to be greater keeps the list strictly ascending, so no
    // species appears twice; the bound on dex makes kSpecies[d.dex - 1] valid.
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
        // HM numbers count from 0xC4 and TM numbers from 0xC9: 0xC6 is HM03 and 0xCA is TM02.
        const unsigned number = hm ? item.id - kFirstHm + 1 : item.id - kFirstTm + 1;
        if (name.size() != 4 || name.substr(0, 2) != (hm ? "HM" : "TM") || item.key != hm) return false;
        // The two digits after "HM" or "TM" must spell that number.
        if (unsigned(name[2] - '0') * 10 + unsigned(name[3] - '0') != number) return false;
    }
    return true;
}
static_assert(ItemTableIsSound(),
              "the item table must list each id once, in order, each item named, the HMs and TMs after their numbers");

constexpr std::array<MoveRow, kMoveRowCount> MoveRows() {
    std::array<MoveRow, kMoveRowCount> rows{};
    // "-NIC-" with number 0 is row 0. The sort starts at row 1, so it stays first whatever the
    // names.
    rows[0] = FormatRow<kMoveRowSize>("-NIC-", 0);
    for (size_t i = 0; i < std::size(kMoves); ++i) rows[i + 1] = FormatRow<kMoveRowSize>(kMoves[i].name, kMoves[i].number);
    std::sort(rows.begin() + 1, rows.end());
    return rows;
}

constexpr std::array<SpeciesRow, kSpeciesRowCount> SpeciesRows() {
    std::array<SpeciesRow, kSpeciesRowCount> rows{};
    for (size_t i = 0; i < std::size(kSpecies); ++i) rows[i] = FormatRow<kSpeciesRowSize>(kSpecies[i].name, kSpecies[i].dex);
    // All species rows are sorted; there is no fixed first row here.
    std::sort(rows.begin(), rows.end());
    return rows;
}

template <size_t Size, size_t Count>
constexpr unsigned NumberOfRow(const std::array<std::array<char, Size>, Count>& rows, size_t r) {
    const auto& row = rows[r];
    return unsigned(row[Size - 4] - '0') * 100 + unsigned(row[Size - 3] - '0') * 10 + unsigned(row[Size - 2] - '0');
}

constexpr std::array<MoveRow, kMoveRowCount> kMoveRowsBuilt = MoveRows();
constexpr std::array<SpeciesRow, kSpeciesRowCount> kSpeciesRowsBuilt = SpeciesRows();

template <size_t Size, size_t Count>
constexpr bool StrictlyAscending(const std::array<std::array<char, Size>, Count>& rows, size_t from) {
    // Each row must compare strictly greater than the one before, checked from row `from`; the
    // move rows start at 1, leaving out "-NIC-".
    for (size_t r = from + 1; r < Count; ++r)
        if (!(rows[r - 1] < rows[r])) return false;
    return true;
}
static_assert(StrictlyAscending(kMoveRowsBuilt, 1), "two moves share a name");
static_assert(StrictlyAscending(kSpeciesRowsBuilt, 0), "two species share a name");

constexpr std::array<uint8_t, kMoveRowCount> MoveNumberOfRow() {
    std::array<uint8_t, kMoveRowCount> map{};
    // The move number held in each sorted row, in display order.
    for (size_t r = 0; r < kMoveRowCount; ++r) map[r] = uint8_t(NumberOfRow(kMoveRowsBuilt, r));
    return map;
}

constexpr std::array<uint8_t, kSpeciesRowCount> DexOfSpeciesRow() {
    std::array<uint8_t, kSpeciesRowCount> map{};
    for (size_t r = 0; r < kSpeciesRowCount; ++r) map[r] = uint8_t(NumberOfRow(kSpeciesRowsBuilt, r));
    return map;
}

constexpr std::array<uint8_t, kMoveRowCount> kMoveNumberOfRowBuilt = MoveNumberOfRow();
constexpr std::array<uint8_t, kSpeciesRowCount> kDexOfSpeciesRowBuilt = DexOfSpeciesRow();

constexpr std::array<uint8_t, 256> MoveRowOfNumber() {
    std::array<uint8_t, 256> map{};
    // Inverts the map above. Numbers with no row stay 0, which is the "-NIC-" row.
    for (size_t r = 0; r < kMoveRowCount; ++r) map[kMoveNumberOfRowBuilt[r]] = uint8_t(r);
    return map;
}

constexpr std::array<uint8_t, kSpeciesRowCount> SpeciesRowOfDex() {
    std::array<uint8_t, kSpeciesRowCount> map{};
    // Indexed by dex number minus 1, since dex numbers start at 1.
    for (size_t r = 0; r < kSpeciesRowCount; ++r) map[kDexOfSpeciesRowBuilt[r] - 1] = uint8_t(r);
    return map;
}

constexpr std::array<uint8_t, 256> InternalOfDex() {
    std::array<uint8_t, 256> map{};
    // Dex 0, and any index beyond the species, maps to internal byte 0.
    for (const Species& s : kSpecies) map[s.dex] = s.internal;
    return map;
}

constexpr std::array<uint8_t, 256> DexOfInternal() {
    std::array<uint8_t, 256> map{};
    // Bytes that no species uses map to 0. Dex numbers start at 1, so 0 here means no species.
    for (const Species& s : kSpecies) map[s.internal] = s.dex;
    return map;
}

}  // namespace

// Runtime copies of the constexpr arrays, for other files to read.
const std::array<MoveRow, kMoveRowCount> kMoveRows = kMoveRowsBuilt;
const std::array<SpeciesRow, kSpeciesRowCount> kSpeciesRows = kSpeciesRowsBuilt;
const std::array<uint8_t, kMoveRowCount> kMoveNumberOfRow = kMoveNumberOfRowBuilt;
const std::array<uint8_t, 256> kMoveRowOfNumber = MoveRowOfNumber();
const std::array<uint8_t, kSpeciesRowCount> kDexOfSpeciesRow = kDexOfSpeciesRowBuilt;
const std::array<uint8_t, kSpeciesRowCount> kSpeciesRowOfDex = SpeciesRowOfDex();
const std::array<uint8_t, 256> kInternalOfDex = InternalOfDex();
const std::array<uint8_t, 256> kDexOfInternal = DexOfInternal();

}  // namespace core
