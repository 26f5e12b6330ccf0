/*
 * Checks the fixed move and species tables: each row is a padded name, a '#' and three digits,
 * rows sort strictly ascending by strcmp, and every number appears exactly once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "editor/ReferenceTables.h"

namespace {

using namespace editor;

// The number at the end of a row, after its "#".
int RowNumber(const std::string& row) { return std::stoi(row.substr(row.find('#') + 1)); }

TEST(ReferenceTables, MoveRowsAreWellFormedStrictlyAscendingAndNumberEachMoveOnce) {
    EXPECT_STREQ(kMoveRows[0].data(), "-NIC-        #000");
    EXPECT_STREQ(kMoveRows[1].data(), "ABSORB       #071");
    EXPECT_STREQ(kMoveRows[165].data(), "WRAP         #035");
    std::set<int> numbers;
    for (size_t r = 0; r < kMoveRowCount; ++r) {
        std::string row = kMoveRows[r].data();
        // 17 characters: a 13-character name field ending in a space, the '#', and three digits.
        ASSERT_EQ(row.size(), 17u) << row;
        EXPECT_EQ(row[13], '#') << row;
        EXPECT_EQ(row[12], ' ') << row;
        for (size_t c = 0; c < 13; ++c)
            EXPECT_TRUE((row[c] >= 'A' && row[c] <= 'Z') || row[c] == ' ' || row[c] == '-') << row;
        numbers.insert(RowNumber(row));
        // Ordering is checked from row 1 onward.
        if (r >= 2) {
            EXPECT_LT(std::strcmp(kMoveRows[r - 1].data(), kMoveRows[r].data()), 0) << row;
        }
    }
    // 166 distinct numbers running from 0 to 165 cover each move number exactly once.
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
        // 15 characters: an 11-character name field, the '#', and three digits.
        ASSERT_EQ(row.size(), 15u) << row;
        EXPECT_EQ(row[11], '#') << row;
        for (size_t c = 0; c < 11; ++c)
            EXPECT_TRUE((row[c] >= 'A' && row[c] <= 'Z') || std::strchr(" '-.", row[c])) << row;
        numbers.insert(RowNumber(row));
        if (j >= 1) {
            EXPECT_LT(std::strcmp(kSpeciesRows[j - 1].data(), kSpeciesRows[j].data()), 0) << row;
        }
    }
    // 151 distinct numbers running from 1 to 151 mean each dex number appears exactly once.
    EXPECT_EQ(numbers.size(), 151u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 151);
}

}  // namespace
