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
        {45, 0x40, 48},  // GROWL, one PP Up
        {63, 0xC0, 8},   // HYPER BEAM: a fifth of 5 is 1
        {0, 0xC0, 0},    // no move
    };
    for (auto c : cases) EXPECT_EQ(save::MostPpLeft(c.move, c.ppByte), c.most) << int(c.move) << " " << int(c.ppByte);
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
