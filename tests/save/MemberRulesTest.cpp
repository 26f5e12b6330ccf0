#include "save/MemberRules.h"

#include <gtest/gtest.h>

#include "save/SaveLayout.h"

namespace {

using save::MemberPlace;

// BULBASAUR with DVs and stat experience 0: the formula gives it
// 19, 9, 9, 9, 11 at level 5.
save::Member Bulbasaur(uint8_t level, uint8_t boxLevel) {
    save::Member m;
    m.record.species = 0x99;
    m.record.level = level;
    m.record.boxLevel = boxLevel;
    return m;
}

// The level the formula is given is the one the place keeps.
TEST(FormulaStats, AreTheFormulasAtTheLevelThePlaceKeepsOrNone) {
    const save::StatValues atFive{19, 9, 9, 9, 11};
    save::Member noSpecies = Bulbasaur(5, 5);
    noSpecies.record.species = 0;
    struct Case {
        const char* name;
        save::Member member;
        MemberPlace place;
        std::optional<save::StatValues> stats;
    } cases[] = {
        {"the party's level", Bulbasaur(5, 70), MemberPlace::Party, atFive},
        {"a box's level", Bulbasaur(70, 5), MemberPlace::Box, atFive},
        {"the Day Care's level", Bulbasaur(0, 5), MemberPlace::Daycare, atFive},
        {"level 0", Bulbasaur(0, 5), MemberPlace::Party, std::nullopt},
        {"level 101", Bulbasaur(5, 101), MemberPlace::Box, std::nullopt},
        {"no species", noSpecies, MemberPlace::Party, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(save::FormulaStats(c.member, c.place), c.stats) << c.name;
}

// The game never teaches a member a move it knows. An edit that makes a
// member know a move more often than before is refused, named by the last
// slot the edit gave the move and a slot that knows it (one that knew it
// before, where there is one); a repeat the save held stays editable.
TEST(CheckMember, RefusesAMoveTheMemberKnowsAlready) {
    using Moves = std::array<uint8_t, 4>;
    const Moves tackleGrowl{33, 45, 0, 0}, surfTwice{57, 45, 57, 0};
    struct Case {
        const char* name;
        Moves before, after;
        std::optional<save::Refusal> refusal;
    } cases[] = {
        {"a move it knows, into an empty slot", tackleGrowl, {33, 45, 33, 0},
         save::Refusal{"moves.3", "TACKLE", 1, 0, save::Reason::MoveKnownAlready}},
        {"a move it knows, over the first", tackleGrowl, {45, 45, 0, 0},
         save::Refusal{"moves.1", "GROWL", 2, 0, save::Reason::MoveKnownAlready}},
        {"four of one move", {33, 45, 57, 0}, {57, 57, 57, 57},
         save::Refusal{"moves.4", "SURF", 3, 0, save::Reason::MoveKnownAlready}},
        {"a repeat the save held, made a third", surfTwice, {57, 45, 57, 57},
         save::Refusal{"moves.4", "SURF", 1, 0, save::Reason::MoveKnownAlready}},
        {"two moves swapped", tackleGrowl, {45, 33, 0, 0}, std::nullopt},
        {"a repeat the save held, another slot edited", surfTwice, {57, 45, 57, 33}, std::nullopt},
        {"a repeat the save held, closing up after a move emptied", surfTwice, {57, 57, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save::Member before = Bulbasaur(5, 5), after = before;
        before.record.moves = c.before;
        after.record.moves = c.after;
        EXPECT_EQ(save::CheckMember(after, &before, MemberPlace::Party, save::kInternational,
                                    [] { return game::Language::English; }),
                  c.refusal);
    }
    // The move as the games of the save's language name it.
    save::Member before = Bulbasaur(5, 5), after = before;
    before.record.moves = tackleGrowl;
    after.record.moves = {33, 45, 57, 57};
    EXPECT_EQ(save::CheckMember(after, &before, MemberPlace::Party, save::kInternational, [] { return game::Language::German; }),
              (save::Refusal{"moves.4", "SURFER", 3, 0, save::Reason::MoveKnownAlready}));
}

}  // namespace
