/*
 * Tests ViewOfMember, which turns a member into MemberEntries of text and optional numbers, and
 * how it pairs with CommitEntries. Values are shown as stored even when out of range, and a
 * species byte without a dex number gives no dex.
 */
#include "save/MemberView.h"

#include <gtest/gtest.h>

#include "save/MemberCommit.h"
#include "save/MemberList.h"
#include "support/FixtureSave.h"

namespace {

using save::MemberEntries;

// The member is read back from slot 0 of a party MakeSave builds, so tests see it as a save holds
// it.
save::Member MemberOf(const fixture::Member& m) { return save::ReadPartyMember(fixture::MakeSave({m}), save::kInternational, 0); }

TEST(ViewOfMember, ShowsStoredValuesUnjudged) {
    const MemberEntries v = save::ViewOfMember(MemberOf(fixture::OutOfRange()));
    EXPECT_EQ(v.level, "0");
    EXPECT_EQ(v.maxHp, "1000");
    EXPECT_EQ(v.attack, "65535");
    EXPECT_EQ(v.defense, "12");
    EXPECT_EQ(v.experience, "65536");
    EXPECT_EQ(v.otId, "4660");
    EXPECT_EQ(v.nickname, "ABCDEFGHIJ");
    EXPECT_EQ(v.otName, "");
    EXPECT_EQ(v.dex, 25);
    EXPECT_EQ(v.moves, (std::array<std::optional<uint8_t>, 4>{162, 165, 200, 0}));
}

TEST(ViewOfMember, SpeciesByteWithoutADexNumberShowsNoSpecies) {
    save::Member m = MemberOf(fixture::Member());
    for (uint8_t none : {0, 31, 191, 255}) {
        m.record.species = none;
        EXPECT_FALSE(save::ViewOfMember(m).dex) << int(none);
    }
}

// What the view shows, committed unchanged, is what the member held, but for
// the current HP, which the commit heals.
TEST(ViewOfMember, CommittedUnchangedGivesBackTheMember) {
    save::Member m = MemberOf(fixture::Member());
    save::Member committed = m;
    // Given the same view as old and new, CommitEntries must accept and change only the current
    // HP.
    ASSERT_EQ(save::CommitEntries(save::ViewOfMember(m), save::ViewOfMember(m), committed), save::CommitVerdict::Accepted);
    m.record.currentHp = m.record.maxHp;
    EXPECT_EQ(committed, m);
}

}  // namespace
