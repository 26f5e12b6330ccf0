/*
 * Builds the chooser rows at compile time from game::kMoves and game::kSpecies. Each row is the
 * name padded with spaces, then '#', a three-digit number and a zero byte, and the rows are sorted
 * by their text. The number is read back out of each sorted row to give the row-to-number maps,
 * and these are inverted into number-to-row maps. static_asserts stop the build if any two rows
 * are equal or out of order. The exported arrays are copies of these results, and
 * BuildReferenceMaps copies them again into EditorState.
 */
#include "editor/ReferenceTables.h"

#include <algorithm>
#include <string_view>

#include "game/MoveTable.h"
#include "game/SpeciesTable.h"

namespace editor {

using game::kMoves;
using game::kSpecies;

namespace {

constexpr size_t kMoveNameColumns = 13;
constexpr size_t kSpeciesNameColumns = 11;

constexpr bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// "NAME", padded to nameColumns, then "#", three digits and a zero byte.
template <size_t Size>
constexpr std::array<char, Size> FormatRow(std::string_view name, unsigned number) {
    // The 5 places left after the name are '#', three digits and the zero byte that
    // value-initialization leaves last; so size 18 gives 13 name columns and size 16 gives 11.
    constexpr size_t nameColumns = Size - 5;
    std::array<char, Size> row{};
    // A longer name is cut off and a shorter one is padded with spaces, so '#' falls in the same
    // column in every row.
    for (size_t c = 0; c < nameColumns; ++c) row[c] = c < name.size() ? name[c] : ' ';
    row[nameColumns] = '#';
    // Number 25 gives the digits '0', '2', '5'; three digits cover 0..999.
    row[nameColumns + 1] = char('0' + number / 100);
    row[nameColumns + 2] = char('0' + number / 10 % 10);
    row[nameColumns + 3] = char('0' + number % 10);
    return row;
}

constexpr std::array<MoveRow, kMoveRowCount> MoveRows() {
    std::array<MoveRow, kMoveRowCount> rows{};
    // Row 0, the empty slot with number 0, is kept out of the sort so that it stays first.
    rows[0] = FormatRow<kMoveRowSize>("-NIC-", 0);
    for (size_t i = 0; i < std::size(kMoves); ++i) rows[i + 1] = FormatRow<kMoveRowSize>(kMoves[i].name, kMoves[i].number);
    // std::array compares its chars lexicographically, so the rows sort by their padded name
    // first.
    std::sort(rows.begin() + 1, rows.end());
    return rows;
}

constexpr std::array<SpeciesRow, kSpeciesRowCount> SpeciesRows() {
    std::array<SpeciesRow, kSpeciesRowCount> rows{};
    for (size_t i = 0; i < std::size(kSpecies); ++i) rows[i] = FormatRow<kSpeciesRowSize>(kSpecies[i].name, kSpecies[i].dex);
    std::sort(rows.begin(), rows.end());
    return rows;
}

template <size_t Size, size_t Count>
constexpr unsigned NumberOfRow(const std::array<std::array<char, Size>, Count>& rows, size_t r) {
    const auto& row = rows[r];
    // Reads back the three digits that FormatRow wrote at Size-4..Size-2; the digits '1', '5', '1'
    // give 151.
    return unsigned(row[Size - 4] - '0') * 100 + unsigned(row[Size - 3] - '0') * 10 + unsigned(row[Size - 2] - '0');
}

constexpr std::array<MoveRow, kMoveRowCount> kMoveRowsBuilt = MoveRows();
constexpr std::array<SpeciesRow, kSpeciesRowCount> kSpeciesRowsBuilt = SpeciesRows();

template <size_t Size, size_t Count>
constexpr bool StrictlyAscending(const std::array<std::array<char, Size>, Count>& rows, size_t from) {
    // from lets the move check skip row 0, which is not part of the sort.
    for (size_t r = from + 1; r < Count; ++r)
        if (!(rows[r - 1] < rows[r])) return false;
    return true;
}
static_assert(StrictlyAscending(kMoveRowsBuilt, 1), "two moves share a name");
static_assert(StrictlyAscending(kSpeciesRowsBuilt, 0), "two species share a name");

constexpr std::array<uint8_t, kMoveRowCount> MoveNumberOfRow() {
    std::array<uint8_t, kMoveRowCount> map{};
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
    // Move numbers that no row carries keep the 0 from value-initialization, which is row 0, the
    // empty slot.
    for (size_t r = 0; r < kMoveRowCount; ++r) map[kMoveNumberOfRowBuilt[r]] = uint8_t(r);
    return map;
}

constexpr std::array<uint8_t, kSpeciesRowCount> SpeciesRowOfDex() {
    std::array<uint8_t, kSpeciesRowCount> map{};
    // Dex d goes to entry d - 1, so dex 1 fills entry 0.
    for (size_t r = 0; r < kSpeciesRowCount; ++r) map[kDexOfSpeciesRowBuilt[r] - 1] = uint8_t(r);
    return map;
}

}  // namespace

const std::array<MoveRow, kMoveRowCount> kMoveRows = kMoveRowsBuilt;
const std::array<SpeciesRow, kSpeciesRowCount> kSpeciesRows = kSpeciesRowsBuilt;
const std::array<uint8_t, kMoveRowCount> kMoveNumberOfRow = kMoveNumberOfRowBuilt;
const std::array<uint8_t, 256> kMoveRowOfNumber = MoveRowOfNumber();
const std::array<uint8_t, kSpeciesRowCount> kDexOfSpeciesRow = kDexOfSpeciesRowBuilt;
const std::array<uint8_t, kSpeciesRowCount> kSpeciesRowOfDex = SpeciesRowOfDex();

}  // namespace editor
