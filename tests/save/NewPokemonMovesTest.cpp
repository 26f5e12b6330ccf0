#include "save/NewPokemonMoves.h"

#include <gtest/gtest.h>

#include <set>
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

// The game teaches no move a Pokemon knows: no new Pokemon of any species,
// level or edition knows a move twice.
TEST(NewPokemonMoves, NeverKnowAMoveTwice) {
    for (save::Edition edition : {save::Edition::RedBlue, save::Edition::Yellow})
        for (uint8_t dex = 1; dex <= 151; ++dex)
            for (uint8_t level = 1; level <= 100; ++level) {
                const save::NewMoves made = save::MovesOfNewPokemon(dex, level, edition);
                std::set<uint8_t> known;
                for (uint8_t move : made.moves)
                    EXPECT_TRUE(move == 0 || known.insert(move).second)
                        << "dex " << int(dex) << " level " << int(level) << ": " << Shown(made);
            }
}

// The Day Care's walk over the levels a member grew there, worked out by
// hand from the learnsets: only moves of a level above the one it was left
// at count, the PP bytes move with their moves, and each new move comes
// with its full PP.
struct DaycareCase {
    const char* name;
    save::Edition edition;
    uint8_t dex;
    save::NewMoves known;
    uint8_t leftAt, grownTo;
    const char* moves;
};

// The moves known, by number: TACKLE 33, GROWL 45, LEECH SEED 73, and
// PRIMEAPE's FURY SWIPES 154, FOCUS ENERGY 116, RAGE 99, SEISMIC TOSS 69.
const DaycareCase kDaycareCases[] = {
    // TACKLE with PP spent is forgotten; GROWL keeps its PP Up (0x40) and PP left (38) in its new slot.
    {"a fifth move pushes out the first, PP bytes with their moves", save::Edition::RedBlue, 1,
     {{33, 45, 0, 0}, {20, 0x40 | 38, 0, 0}}, 5, 22,
     "GROWL (102), LEECH SEED (10), VINE WHIP (10), POISONPOWDER (35)"},
    {"moves of the level it was left at and below are not learned", save::Edition::RedBlue, 1,
     {{33, 45, 0, 0}, {35, 40, 0, 0}}, 13, 20, "TACKLE (35), GROWL (40), POISONPOWDER (35), - (0)"},
    {"a move of the level after the one it was left at is", save::Edition::RedBlue, 1,
     {{33, 45, 0, 0}, {35, 40, 0, 0}}, 6, 7, "TACKLE (35), GROWL (40), LEECH SEED (10), - (0)"},
    {"a move it knows is not learned again", save::Edition::RedBlue, 2,
     {{33, 45, 73, 0}, {35, 40, 5, 0}}, 5, 12, "TACKLE (35), GROWL (40), LEECH SEED (5), - (0)"},
    {"no level grown, nothing learned", save::Edition::RedBlue, 1,
     {{33, 45, 0, 0}, {35, 40, 0, 0}}, 22, 22, "TACKLE (35), GROWL (40), - (0), - (0)"},
    // Yellow's PRIMEAPE lists THRASH (46) before SCREECH (45): grown to 45 the
    // walk stops at THRASH; grown to 46 it learns both.
    {"the walk stops at the first move above the new level", save::Edition::Yellow, 57,
     {{154, 116, 99, 69}, {15, 30, 20, 20}}, 44, 45,
     "FURY SWIPES (15), FOCUS ENERGY (30), RAGE (20), SEISMIC TOSS (20)"},
    {"past it, both", save::Edition::Yellow, 57, {{154, 116, 99, 69}, {15, 30, 20, 20}}, 44,
     46, "RAGE (20), SEISMIC TOSS (20), THRASH (20), SCREECH (40)"},
};

TEST(NewPokemonMoves, TheDayCaresWalkLearnsTheMovesOfTheLevelsGrownThere) {
    for (const DaycareCase& c : kDaycareCases)
        EXPECT_EQ(Shown(save::LearnedByLevel(c.known, c.dex, c.leftAt, c.grownTo, c.edition)), c.moves) << c.name;
}

}  // namespace
