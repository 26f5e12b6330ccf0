#include "save/MoveSlots.h"

#include <gtest/gtest.h>

namespace {

using Moves = std::array<uint8_t, 4>;
using Chosen = std::array<std::optional<uint8_t>, 4>;

// TACKLE with all three PP Ups and 3 PP left, GROWL with 40, an empty slot
// with a stray PP byte, and an empty slot.
save::PartyRecord Held() {
    save::PartyRecord r;
    r.moves = {33, 45, 0, 0};
    r.pp = {0xC3, 40, 7, 0};
    return r;
}

TEST(TakeMoves, PpFollowTheMovesAndTheMovesArePacked) {
    struct Case { const char* name; Chosen chosen; Moves moves, pp; } cases[] = {
        {"nothing changed", {33, 45, 0, 0}, {33, 45, 0, 0}, {0xC3, 40, 7, 0}},
        {"a move replaced", {53, 45, 0, 0}, {53, 45, 0, 0}, {15, 40, 7, 0}},
        {"an empty slot filled", {33, 45, 99, 0}, {33, 45, 99, 0}, {0xC3, 40, 20, 0}},
        {"the first slot emptied", {0, 45, 0, 0}, {45, 0, 0, 0}, {40, 0, 7, 0}},
        {"a move after a gap", {0, 45, 0, 99}, {45, 99, 0, 0}, {40, 20, 0, 7}},
        {"moves swapped", {45, 33, 0, 0}, {45, 33, 0, 0}, {40, 35, 7, 0}},
        {"a slot left unset", {std::nullopt, 45, 0, 165}, {33, 45, 165, 0}, {0xC3, 40, 10, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        save::PartyRecord r = Held();
        save::TakeMoves(c.chosen, r);
        EXPECT_EQ(r.moves, c.moves);
        EXPECT_EQ(r.pp, c.pp);
    }
}

TEST(FullPp, OfTheGamesMovesAndOfNone) {
    struct Case { uint8_t move, pp; } cases[] = {{0, 0}, {1, 35}, {33, 35}, {45, 40}, {63, 5}, {162, 10}, {165, 10}, {166, 0}};
    for (auto c : cases) EXPECT_EQ(save::FullPp(c.move), c.pp) << int(c.move);
}

// The PP Ups are the PP byte's own; the PP left in it do not count.
TEST(MostPpLeft, IsTheMovesFullPpWithTheUpsItsByteCounts) {
    struct Case { uint8_t move, ppByte, most; } cases[] = {
        {33, 0, 35},     // TACKLE
        {33, 35, 35},    // its PP left are no PP Up
        {33, 0xC3, 56},  // three PP Ups: a fifth of 35 each
        {45, 0x40, 47},  // GROWL, one PP Up: a fifth of 40 is 8, the game adds at most 7
        {63, 0xC0, 8},   // HYPER BEAM: a fifth of 5 is 1
        {0, 0xC0, 0},    // no move
    };
    for (auto c : cases) EXPECT_EQ(save::MostPpLeft(c.move, c.ppByte), c.most) << int(c.move) << " " << int(c.ppByte);
}

// One move of each base PP the games have, with its most PP after 0 to 3 PP
// Ups: a fifth of the base PP, at most 7, for each.
TEST(MostPp, IsTheBasePpWithTheBonusOfEachUp) {
    struct Case { const char* move; uint8_t number; std::array<uint8_t, 4> most; } cases[] = {
        {"HYPER BEAM, 5", 63, {5, 6, 7, 8}},
        {"DOUBLESLAP, 10", 3, {10, 12, 14, 16}},
        {"COMET PUNCH, 15", 4, {15, 18, 21, 24}},
        {"MEGA PUNCH, 20", 5, {20, 24, 28, 32}},
        {"KARATE CHOP, 25", 2, {25, 30, 35, 40}},
        {"QUICK ATTACK, 30", 98, {30, 36, 42, 48}},
        {"TACKLE, 35", 33, {35, 42, 49, 56}},
        {"GROWL, 40", 45, {40, 47, 54, 61}},
        {"no move", 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        for (uint8_t ups = 0; ups <= 3; ++ups) EXPECT_EQ(save::MostPp(c.number, ups), c.most[ups]) << c.move << ", " << int(ups) << " Ups";
}

// The PP left move as the most does: the game's PP UP adds its bonus to both.
TEST(WithPpUps, MovesThePpLeftAsTheMostMoves) {
    struct Case { const char* name; uint8_t move, ppByte, ups, left; } cases[] = {
        {"TACKLE, 10 left, three Ups added", 33, 10, 3, 31},
        {"TACKLE, 10 left, one Up added", 33, 10, 1, 17},
        {"GROWL, full, two Ups added: 7 each", 45, 40, 2, 54},
        {"HYPER BEAM, 2 left, three Ups added", 63, 2, 3, 5},
        {"the Ups it has: nothing moves", 33, save::PpByte(20, 2), 2, 20},
        {"Ups taken away: the PP spent stay spent", 33, save::PpByte(31, 3), 0, 10},
        {"full, Ups taken away: full", 33, save::PpByte(56, 3), 1, 42},
        {"more spent than the new most holds: none left", 33, save::PpByte(5, 3), 0, 0},
        {"more left than the most, Ups added: the new most", 33, 60, 3, 56},
    };
    for (const auto& c : cases) EXPECT_EQ(save::WithPpUps(c.move, c.ppByte, c.ups), save::PpByte(c.left, c.ups)) << c.name;
}

TEST(MovesKnownTwice, EachRepeatWithTheFirstSlotThatKnowsIt) {
    using Repeats = std::vector<save::RepeatedMove>;
    struct Case { Moves moves; Repeats repeats; } cases[] = {
        {{33, 45, 57, 0}, {}},
        {{33, 0, 0, 0}, {}},
        {{0, 0, 0, 0}, {}},
        {{57, 45, 57, 0}, {{0, 2}}},
        {{33, 45, 0, 45}, {{1, 3}}},
        {{57, 57, 57, 57}, {{0, 1}, {0, 2}, {0, 3}}},
        {{33, 45, 33, 45}, {{0, 2}, {1, 3}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(save::MovesKnownTwice(c.moves), c.repeats)
            << int(c.moves[0]) << " " << int(c.moves[1]) << " " << int(c.moves[2]) << " " << int(c.moves[3]);
}

TEST(MovesPacked, NoMoveAfterAnEmptySlot) {
    struct Case { Moves moves; bool packed; } cases[] = {
        {{33, 45, 99, 165}, true},
        {{33, 45, 0, 0}, true},
        {{0, 0, 0, 0}, true},
        {{0, 45, 0, 0}, false},
        {{33, 0, 99, 0}, false},
        {{33, 45, 0, 165}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(save::MovesPacked(c.moves), c.packed)
            << int(c.moves[0]) << " " << int(c.moves[1]) << " " << int(c.moves[2]) << " " << int(c.moves[3]);
}

}  // namespace
