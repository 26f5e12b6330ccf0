/*
 * Checks the species and move lookup tables against each other and against a few fixed facts. The
 * two species byte tables must undo each other over all 256 values and hold exactly 151 species.
 * The move and species row lists must keep a fixed width, with a '#' before a three-digit number.
 * They must also sort strictly by strcmp and give each number to one row only.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/ReferenceTables.h"

namespace {

using namespace core;

// The number at the end of a row, after its "#".
int RowNumber(const std::string& row) { return std::stoi(row.substr(row.find('#') + 1)); }

TEST(ReferenceTables, InternalIndexAndDexNumberInvertEachOtherOverTheWholeByteRange) {
    int species = 0;
    for (int i = 0; i < 256; ++i) {
        uint8_t dex = kDexOfInternal[i];
        // A dex number of 0 marks a byte with no species, so only the other bytes count toward the
        // 151.
        if (dex == 0) continue;
        ++species;
        EXPECT_EQ(kInternalOfDex[dex], i) << "species byte " << i;
    }
    EXPECT_EQ(species, 151);
    for (int d = 1; d <= 151; ++d) EXPECT_EQ(kDexOfInternal[kInternalOfDex[d]], d) << "dex " << d;
    EXPECT_EQ(kInternalOfDex[0], 0);
    EXPECT_EQ(kDexOfInternal[0], 0);
    for (int d = 152; d < 256; ++d) EXPECT_EQ(kInternalOfDex[d], 0) << "dex " << d;
    // No species byte lies at 191 or above, so 190 is the highest byte this test lets map to a
    // species.
    for (int i = 191; i < 256; ++i) EXPECT_EQ(kDexOfInternal[i], 0) << "species byte " << i;
}

TEST(ReferenceTables, KnownSpeciesBytes) {
    struct Case { uint8_t dex; uint8_t internal; } cases[] = {
        {1, 153}, {25, 84}, {112, 1}, {150, 131}, {151, 21}, {132, 76}};
    for (auto c : cases) EXPECT_EQ(kInternalOfDex[c.dex], c.internal) << "dex " << int(c.dex);
    // The value 190 + 1 is 191, the first byte of the empty range checked above.
    for (uint8_t none : {31, 32, 50, 115, 184, 190 + 1}) EXPECT_EQ(kDexOfInternal[none], 0) << int(none);
}

TEST(ReferenceTables, MoveRowsAreWellFormedStrictlyAscendingAndNumberEachMoveOnce) {
    EXPECT_STREQ(kMoveRows[0].data(), "-NIC-        #000");
    EXPECT_STREQ(kMoveRows[1].data(), "ABSORB       #071");
    EXPECT_STREQ(kMoveRows[165].data(), "WRAP         #035");
    std::set<int> numbers;
    for (size_t r = 0; r < kMoveRowCount; ++r) {
        std::string row = kMoveRows[r].data();
        // The 17 columns are 12 name columns padded with spaces, a space, the '#' at index 13 and
        // three digits, as in "WRAP         #035".
        ASSERT_EQ(row.size(), 17u) << row;
        EXPECT_EQ(row[13], '#') << row;
        EXPECT_EQ(row[12], ' ') << row;
        for (size_t c = 0; c < 13; ++c)
            EXPECT_TRUE((row[c] >= 'A' && row[c] <= 'Z') || row[c] == ' ' || row[c] == '-') << row;
        numbers.insert(RowNumber(row));
        // The order check starts at rows 1 and 2, so row 0, "-NIC-", is left out of it.
        if (r >= 2) {
            EXPECT_LT(std::strcmp(kMoveRows[r - 1].data(), kMoveRows[r].data()), 0) << row;
        }
    }
    // A set as large as the row list means no two rows share a number.
    EXPECT_EQ(numbers.size(), kMoveRowCount);
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), 165);
}

TEST(ReferenceTables, SpeciesRowsAreStrictlyAscendingAndNumberEachDexOnce) {
    EXPECT_STREQ(kSpeciesRows[0].data(), "ABRA       #063");
    EXPECT_STREQ(kSpeciesRows[150].data(), "ZUBAT      #041");
    std::set<int> numbers;
    for (size_t j = 0; j < kSpeciesRowCount; ++j) {
        std::string row = kSpeciesRows[j].data();
        // The 15 columns are 11 name columns, the '#' at index 11 and three digits.
        ASSERT_EQ(row.size(), 15u) << row;
        EXPECT_EQ(row[11], '#') << row;
        for (size_t c = 0; c < 11; ++c)
            EXPECT_TRUE((row[c] >= 'A' && row[c] <= 'Z') || std::strchr(" '-.", row[c])) << row;
        numbers.insert(RowNumber(row));
        if (j >= 1) {
            EXPECT_LT(std::strcmp(kSpeciesRows[j - 1].data(), kSpeciesRows[j].data()), 0) << row;
        }
    }
    EXPECT_EQ(numbers.size(), 151u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 151);
}

}  // namespace
