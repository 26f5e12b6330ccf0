// Several members moved or released at once, as one change of the
// document: checked whole first, refused whole with nothing written.
#include <gtest/gtest.h>

#include "save/SaveDocument.h"
#include "support/LoadedDocument.h"
#include "support/SoundSave.h"

// Named, for the unity build puts the tests' own names side by side.
namespace several_members_test {

using Bytes = std::vector<uint8_t>;
using save::MemberSlot;

constexpr size_t kBox2 = 0x4462, kBox3 = 0x48C4;  // boxes 2 and 3's bank slots

Bytes Of(const save::SaveDocument& d) { return {d.Bytes().begin(), d.Bytes().end()}; }

// A party of BULBA, IVY and VENUS; box 2 of 3 members, box 3 of 19.
Bytes PartyOfThreeBoxOfThreeAndOneOfNineteen() {
    Bytes bytes = fixture::SoundSave();
    fixture::AddPartyMember(bytes, "IVY");
    fixture::AddPartyMember(bytes, "VENUS");
    fixture::PutBox(bytes, kBox2, 3);
    fixture::PutBox(bytes, kBox3, 19);
    fixture::SealBanks(bytes);
    fixture::SealMainData(bytes);
    return bytes;
}

// The member at slot nicknamed name, so that the test can tell members apart.
void Nickname(save::SaveDocument& d, const MemberSlot& slot, const char* name) {
    save::Member m = *d.GetMember(slot);
    m.nickname = fixture::NameSlotOf(name);
    ASSERT_FALSE(d.EditMember(slot, m));
}

// Members from the party and a box go to the end of another box in the
// order named, each as the game's PC moves it (a party member boxed at its
// level); the lists they left close up.
TEST(MoveMembers, MovesEachMemberAfterThoseThereInTheOrderNamed) {
    save::SaveDocument d = fixture::Loaded(PartyOfThreeBoxOfThreeAndOneOfNineteen());
    Nickname(d, MemberSlot::Box(1, 0), "FIRST");
    Nickname(d, MemberSlot::Box(1, 2), "THIRD");
    const save::Member ivy = d.GetParty()[1];
    const save::Member first = *d.GetMember(MemberSlot::Box(1, 0)), second = *d.GetMember(MemberSlot::Box(1, 1)),
                       third = *d.GetMember(MemberSlot::Box(1, 2));
    d.ForgetTouched();

    ASSERT_FALSE(d.MoveMembers({MemberSlot::Box(1, 2), MemberSlot::Party(1), MemberSlot::Box(1, 0)}, MemberSlot::Box(3, 0)));

    const std::vector<save::Member> box4 = *d.GetBox(3);
    ASSERT_EQ(box4.size(), 3u);
    EXPECT_EQ(box4[0], third);
    EXPECT_EQ(box4[1].nickname, ivy.nickname);
    EXPECT_EQ(box4[1].record.boxLevel, ivy.record.level);
    EXPECT_EQ(box4[2], first);
    EXPECT_EQ(d.GetBox(1), (std::vector<save::Member>{second}));
    ASSERT_EQ(d.GetParty().size(), 2u);
    EXPECT_EQ(d.GetParty()[1].nickname, fixture::NameSlotOf("VENUS"));
    EXPECT_TRUE(d.TouchedRegions().Has(save::Region::Party));
    for (uint8_t box : {1, 3}) EXPECT_TRUE(d.TouchedRegions().Has(save::BoxRegion(box))) << int(box);
}

// Those already in the place stay where they are; a slot named twice moves once.
TEST(MoveMembers, LeavesMembersOfThePlaceWhereTheyAreAndMovesASlotNamedTwiceOnce) {
    save::SaveDocument d = fixture::Loaded(PartyOfThreeBoxOfThreeAndOneOfNineteen());
    const Bytes before = Of(d);
    ASSERT_FALSE(d.MoveMembers({MemberSlot::Box(1, 0), MemberSlot::Box(1, 2)}, MemberSlot::Box(1, 0)));
    EXPECT_EQ(Of(d), before);

    ASSERT_FALSE(d.MoveMembers({MemberSlot::Box(1, 0), MemberSlot::Party(2), MemberSlot::Box(1, 0)}, MemberSlot::Party(0)));
    EXPECT_EQ(d.GetParty().size(), 4u);
    EXPECT_EQ(d.GetBox(1)->size(), 2u);
}

// Whatever part of the change the game would refuse, none of it is made.
TEST(MoveMembers, RefusesTheWholeMoveWhenAnyPartOfItIsRefused) {
    struct Case {
        const char* what;
        std::vector<MemberSlot> from;
        MemberSlot to;
        save::Refusal refusal;
    };
    const std::vector<Case> cases = {
        {"an empty slot", {MemberSlot::Box(1, 0), MemberSlot::Box(1, 5)}, MemberSlot::Box(3, 0),
         {"boxes.2.6", "", 0, 0, save::Reason::SlotEmpty}},
        {"a box the layout lacks", {MemberSlot::Box(1, 0)}, MemberSlot::Box(12, 0),
         {"boxes", "13", 1, 12, save::Reason::BoxNumber}},
        {"a box with room for one of two", {MemberSlot::Box(1, 0), MemberSlot::Party(1)}, MemberSlot::Box(2, 0),
         {"boxes.3", "2", 1, 20, save::Reason::BoxLacksRoom}},
        {"the party's last member", {MemberSlot::Party(0), MemberSlot::Party(1), MemberSlot::Party(2)},
         MemberSlot::Box(1, 0), {"party.1", "", 0, 0, save::Reason::PartyKeepsOneMember}},
        {"a party with room for three of four",
         {MemberSlot::Box(2, 0), MemberSlot::Box(2, 1), MemberSlot::Box(2, 2), MemberSlot::Box(2, 3)},
         MemberSlot::Party(0), {"party", "4", 3, 6, save::Reason::PlaceLacksRoom}},
        {"two for the Day Care's one", {MemberSlot::Party(1), MemberSlot::Party(2)}, MemberSlot::Daycare(),
         {"daycare", "2", 1, 1, save::Reason::PlaceLacksRoom}},
    };
    for (const Case& c : cases) {
        save::SaveDocument d = fixture::Loaded(PartyOfThreeBoxOfThreeAndOneOfNineteen());
        const Bytes before = Of(d);
        EXPECT_EQ(d.MoveMembers(c.from, c.to), c.refusal) << c.what;
        EXPECT_EQ(Of(d), before) << c.what;
        EXPECT_FALSE(d.TouchedRegions().Any()) << c.what;
    }
}

// A full place names itself full; the Day Care refuses a member that knows
// an HM move unless the deposit is asked for.
TEST(MoveMembers, AFullPlaceAndTheDayCaresHmRuleAreTheGamesOwn) {
    save::SaveDocument d = fixture::Loaded(PartyOfThreeBoxOfThreeAndOneOfNineteen());
    ASSERT_FALSE(d.MoveMembers({MemberSlot::Box(1, 0)}, MemberSlot::Box(2, 0)));
    EXPECT_EQ(d.MoveMembers({MemberSlot::Box(1, 0)}, MemberSlot::Box(2, 0)),
              (save::Refusal{"boxes.3", "", 0, 20, save::Reason::BoxFull}));

    save::Member surfer = d.GetParty()[1];
    surfer.record.moves[1] = 57;  // SURF
    ASSERT_FALSE(d.EditMember(MemberSlot::Party(1), surfer));
    const Bytes before = Of(d);
    EXPECT_EQ(d.MoveMembers({MemberSlot::Party(1)}, MemberSlot::Daycare()),
              (save::Refusal{"party.2.moves.2", "SURF", 0, 0, save::Reason::DaycareRefusesHm}));
    EXPECT_EQ(Of(d), before);
    ASSERT_FALSE(d.MoveMembers({MemberSlot::Party(1)}, MemberSlot::Daycare(), save::HmDeposit::Made));
    EXPECT_EQ(d.GetDaycare()->record.moves[1], 57);
    EXPECT_EQ(d.MoveMembers({MemberSlot::Party(0)}, MemberSlot::Daycare()),
              (save::Refusal{"daycare", "", 0, 1, save::Reason::DaycareFull}));
}

// Members released from several places at once; the lists close up.
TEST(ReleaseMembers, EmptiesEverySlotNamedAtOnceOrNoneWhenRefused) {
    save::SaveDocument d = fixture::Loaded(PartyOfThreeBoxOfThreeAndOneOfNineteen());
    Nickname(d, MemberSlot::Box(1, 1), "KEPT");
    const save::Member kept = *d.GetMember(MemberSlot::Box(1, 1));
    const Bytes before = Of(d);
    EXPECT_EQ(d.ReleaseMembers({MemberSlot::Party(0), MemberSlot::Party(1), MemberSlot::Party(2)}),
              (save::Refusal{"party.1", "", 0, 0, save::Reason::PartyKeepsOneMember}));
    EXPECT_EQ(d.ReleaseMembers({MemberSlot::Box(1, 0), MemberSlot::Box(1, 3)}),
              (save::Refusal{"boxes.2.4", "", 0, 0, save::Reason::SlotEmpty}));
    EXPECT_EQ(Of(d), before);

    ASSERT_FALSE(d.ReleaseMembers({MemberSlot::Box(1, 2), MemberSlot::Party(0), MemberSlot::Box(1, 0), MemberSlot::Box(1, 2)}));
    EXPECT_EQ(d.GetBox(1), (std::vector<save::Member>{kept}));
    ASSERT_EQ(d.GetParty().size(), 2u);
    EXPECT_EQ(d.GetParty()[0].nickname, fixture::NameSlotOf("IVY"));
}

}  // namespace several_members_test
