#include "save/NewPokemonMoves.h"

#include <gtest/gtest.h>

#include <string>

#include "save/NameLookup.h"

namespace {

// "MOVE (PP), MOVE (PP), - (0), - (0)", as a player reads the four slots.
std::string Shown(const save::NewMoves& m) {
    std::string text;
    for (size_t k = 0; k < m.moves.size(); ++k)
        text += (k ? ", " : "") + save::MoveName(m.moves[k]).value_or("-") + " (" + std::to_string(m.pp[k]) + ")";
    return text;
}

struct MovesCase {
    save::Edition edition;
    uint8_t dex;
    uint8_t level;
    const char* moves;
};

// The moves the games give, worked out by hand from their learnsets: first
// the worked examples the games' data come with, then the edges of the walk.
const MovesCase kCases[] = {
    {save::Edition::RedBlue, 1, 5, "TACKLE (35), GROWL (40), - (0), - (0)"},
    {save::Edition::RedBlue, 1, 20, "GROWL (40), LEECH SEED (10), VINE WHIP (10), POISONPOWDER (35)"},
    {save::Edition::RedBlue, 25, 50, "QUICK ATTACK (30), SWIFT (20), AGILITY (30), THUNDER (10)"},
    {save::Edition::RedBlue, 129, 30, "SPLASH (40), TACKLE (35), - (0), - (0)"},
    {save::Edition::RedBlue, 130, 20, "BITE (25), DRAGON RAGE (10), LEER (30), HYDRO PUMP (5)"},
    {save::Edition::RedBlue, 151, 40, "TRANSFORM (10), MEGA PUNCH (20), METRONOME (10), PSYCHIC (10)"},
    {save::Edition::Yellow, 25, 5, "THUNDERSHOCK (30), GROWL (40), - (0), - (0)"},
    {save::Edition::Yellow, 25, 50, "THUNDERBOLT (15), AGILITY (30), THUNDER (10), LIGHT SCREEN (30)"},
    {save::Edition::Yellow, 130, 20, "TACKLE (35), BITE (25), - (0), - (0)"},
    // Yellow's PRIMEAPE lists THRASH (46) before SCREECH (45): at 45 the walk
    // stops at THRASH and never reaches SCREECH; at 46 it takes both.
    {save::Edition::Yellow, 57, 45, "FURY SWIPES (15), FOCUS ENERGY (30), RAGE (20), SEISMIC TOSS (20)"},
    {save::Edition::Yellow, 57, 46, "RAGE (20), SEISMIC TOSS (20), THRASH (20), SCREECH (40)"},
    // Yellow's VAPOREON learns two moves at 42, and a new one at 42 has both.
    {save::Edition::Yellow, 134, 42, "BITE (25), AURORA BEAM (20), HAZE (30), MIST (30)"},
    {save::Edition::Yellow, 134, 41, "WATER GUN (25), SAND-ATTACK (15), BITE (25), AURORA BEAM (20)"},
    // Level 1: the level-1 moves alone, even for a species that learns one at 1 later.
    {save::Edition::RedBlue, 25, 1, "THUNDERSHOCK (30), GROWL (40), - (0), - (0)"},
    {save::Edition::RedBlue, 132, 1, "TRANSFORM (10), - (0), - (0), - (0)"},
    // Level 100: every move of the learnset passed, the last four kept.
    {save::Edition::RedBlue, 1, 100, "RAZOR LEAF (25), GROWTH (40), SLEEP POWDER (15), SOLARBEAM (10)"},
    {save::Edition::RedBlue, 150, 100, "BARRIER (30), RECOVER (20), MIST (30), AMNESIA (20)"},
    // A level-up move it starts with already is skipped and leaves its slot empty.
    {save::Edition::RedBlue, 2, 7, "TACKLE (35), GROWL (40), LEECH SEED (10), - (0)"},
    // A species that learns nothing by level.
    {save::Edition::Yellow, 10, 100, "TACKLE (35), STRING SHOT (40), - (0), - (0)"},
    // A save whose game is unknown is most likely Red's or Blue's.
    {save::Edition::Unknown, 130, 20, "BITE (25), DRAGON RAGE (10), LEER (30), HYDRO PUMP (5)"},
};

TEST(NewPokemonMoves, AreTheMovesTheGameGivesANewPokemon) {
    for (const MovesCase& c : kCases)
        EXPECT_EQ(Shown(save::MovesOfNewPokemon(c.dex, c.level, c.edition)), c.moves)
            << "dex " << int(c.dex) << " level " << int(c.level) << (c.edition == save::Edition::Yellow ? " Yellow" : "");
}

}  // namespace
