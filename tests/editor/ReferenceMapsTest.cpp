/*
 * Tests BuildReferenceMaps and ApplySpeciesOrder on a fresh EditorState: the move and species
 * texts, the type pair of each dex number, and that the row and number maps invert each other in
 * either species order. The alphabetical order is the one built, and switching to dex order and
 * back must restore it exactly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "editor/EditorState.h"
#include "editor/ReferenceMaps.h"
#include "editor/ReferenceTables.h"

namespace {

using namespace editor;

// Each test gets its own state, so changing the species order in one cannot leak into another.
std::unique_ptr<EditorState> BuiltState() {
    auto state = std::make_unique<EditorState>();
    BuildReferenceMaps(*state);
    return state;
}

TEST(ReferenceMaps, MovesUseTheGamesOwnNames) {
    auto state = BuiltState();
    struct Case { uint8_t number; const char* row; } cases[] = {
        {162, "SUPER FANG   #162"}, {86, "THUNDER WAVE #086"}, {77, "POISONPOWDER #077"},
        {136, "HI JUMP KICK #136"}, {3, "DOUBLESLAP   #003"},   {76, "SOLARBEAM    #076"},
        {38, "DOUBLE-EDGE  #038"},  {24, "DOUBLE KICK  #024"},  {165, "STRUGGLE     #165"}};
    // A move number goes through moveRowOfNumber to its row, then to that row's text.
    for (auto c : cases) EXPECT_STREQ(state->moveRows[state->moveRowOfNumber[c.number]], c.row);
}

TEST(ReferenceMaps, SpeciesNamesAsTheGamesSpellThem) {
    auto state = BuiltState();
    struct Case { uint8_t dex; const char* row; } cases[] = {
        {1, "BULBASAUR  #001"},  {29, "NIDORAN F  #029"}, {32, "NIDORAN M  #032"}, {83, "FARFETCH'D #083"},
        {122, "MR.MIME    #122"}, {150, "MEWTWO     #150"}, {151, "MEW        #151"}};
    for (auto c : cases) EXPECT_STREQ(SpeciesRowTextOfDex(*state, c.dex), c.row);
}

TEST(ReferenceMaps, TypePairsOfKnownSpecies) {
    auto state = BuiltState();
    const auto& types = state->speciesTypes;
    struct Case { uint8_t dex; uint8_t first, second; } cases[] = {
        {1, 0x16, 0x03}, {6, 0x14, 0x02}, {25, 0x17, 0x17}, {94, 0x08, 0x03}, {149, 0x1A, 0x02}, {151, 0x18, 0x18}};
    for (auto c : cases) {
        // Types are indexed by dex number minus one.
        EXPECT_EQ(types[c.dex - 1][0], c.first) << int(c.dex);
        EXPECT_EQ(types[c.dex - 1][1], c.second) << int(c.dex);
    }
    int same = 0;
    for (auto& pair : types) same += pair[0] == pair[1];
    // 89 species store one type twice, as Pikachu's 0x17, 0x17 does.
    EXPECT_EQ(same, 89);
}

TEST(ReferenceMaps, MoveMapsInvertEachOtherAndUnknownNumbersShowRowZero) {
    auto s = BuiltState();
    // Rows 0 to 165 map to numbers that map back to the same row.
    for (int r = 0; r < 166; ++r) EXPECT_EQ(s->moveRowOfNumber[s->moveNumberOfRow[r]], r);
    for (int n = 0; n <= 165; ++n) EXPECT_EQ(s->moveNumberOfRow[s->moveRowOfNumber[n]], n) << n;
    // Numbers past 165 all show row zero, so no byte value indexes outside the rows.
    for (int n = 166; n < 256; ++n) EXPECT_EQ(s->moveRowOfNumber[n], 0) << n;
}

TEST(ReferenceMaps, SpeciesMapsInvertEachOtherInBothOrders) {
    auto s = BuiltState();
    // Dex order, then alphabetical, then dex order again checks that each switch builds its maps
    // afresh.
    for (bool alphabetical : {false, true, false}) {
        ApplySpeciesOrder(*s, alphabetical);
        SCOPED_TRACE(alphabetical ? "alphabetical" : "dex order");
        for (int p = 0; p < 151; ++p) EXPECT_EQ(s->speciesRowOfNumber[s->speciesNumberOfRow[p]], p);
        for (int d = 1; d <= 151; ++d) EXPECT_EQ(s->speciesNumberOfRow[s->speciesRowOfNumber[d]], d);
        // Number 0 maps to row 0 in both orders.
        EXPECT_EQ(s->speciesRowOfNumber[0], 0);
        for (int p = 0; p < 151; ++p)
            EXPECT_STREQ(SpeciesItemText(*s, uint8_t(p)), s->speciesRows[s->alphaSpeciesRowOfNumber[s->speciesNumberOfRow[p] - 1]]);
    }
    // Dex order is in force after the loop, so position 0 is dex 1 and position 150 is dex 151.
    EXPECT_STREQ(SpeciesItemText(*s, 0), "BULBASAUR  #001");
    EXPECT_STREQ(SpeciesItemText(*s, 150), "MEW        #151");
}

TEST(ReferenceMaps, BackToAlphabeticalGivesExactlyTheBuiltMaps) {
    auto built = BuiltState();
    auto s = BuiltState();
    ApplySpeciesOrder(*s, false);
    ApplySpeciesOrder(*s, true);
    // The whole arrays are compared, unused entries included.
    EXPECT_EQ(0, std::memcmp(s->speciesNumberOfRow, built->speciesNumberOfRow, sizeof s->speciesNumberOfRow));
    EXPECT_EQ(0, std::memcmp(s->speciesRowOfNumber, built->speciesRowOfNumber, sizeof s->speciesRowOfNumber));
}

}  // namespace
