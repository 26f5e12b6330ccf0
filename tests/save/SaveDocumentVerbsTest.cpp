// The document's verbs and what the game draws from them, at the model's
// level: members edited anywhere, moved between any places, the trainer's
// members carried along a rename, and what a load makes of files the game
// sees no save in.
#include "save/SaveDocument.h"

#include <gtest/gtest.h>

#include "save/DexFlags.h"
#include "save/EditFollowUp.h"
#include "save/FindingFix.h"
#include "save/GameText.h"
#include "save/ItemList.h"
#include "save/PlaceKeys.h"
#include "save/Pokedex.h"
#include "save/SaveFindings.h"
#include "support/FixtureSave.h"
#include "support/LoadedDocument.h"
#include "support/SoundSave.h"

namespace {

using Bytes = std::vector<uint8_t>;
using save::MemberSlot;

constexpr size_t kBox2 = 0x4462, kBox3 = 0x48C4, kBox4 = 0x4D26;  // boxes 2 to 4's bank slots

// A sound save with two BULBASAUR (level 5, 19 HP) in box 2.
Bytes WithBox2() {
    Bytes bytes = fixture::SoundSave();
    fixture::PutBox(bytes, kBox2, 2);
    fixture::SealBanks(bytes);
    return bytes;
}

std::vector<save::FindingKind> KindsAt(const save::SaveDocument& d, const std::string& where) {
    std::vector<save::FindingKind> kinds;
    for (const save::Finding& f : save::FindingsOf(d.Bytes(), d.Layout(), d.GameEdition()))
        if (f.where == where) kinds.push_back(f.kind);
    return kinds;
}

// A boxed member's HP follows its level and is held to the maximum the
// formula gives there, as the game's withdrawal would show it.
TEST(EditMember, ABoxedMembersHpMovesWithItsLevelAndIsHeldToItsMaximum) {
    save::SaveDocument d = fixture::Loaded(WithBox2());
    save::Member m = d.GetBox(1)->at(0);
    m.record.boxLevel = 2;
    ASSERT_FALSE(d.EditMember(MemberSlot::Box(1, 0), m));
    const save::PartyRecord lowered = d.GetBox(1)->at(0).record;
    EXPECT_EQ(lowered.boxLevel, 2);
    EXPECT_EQ(lowered.experience, 9u);  // the least of level 2, medium slow
    EXPECT_EQ(lowered.currentHp, 13);   // full stays full: 19 of 19 at 5, 13 of 13 at 2

    m = d.GetBox(1)->at(0);
    m.record.currentHp = 999;
    EXPECT_EQ(d.EditMember(MemberSlot::Box(1, 0), m),
              (save::Refusal{"boxes.2.1.hp", "999", 0, 13, save::Reason::OutOfRange}));
    EXPECT_TRUE(KindsAt(d, "boxes.2.1").empty());
}

// An export edited in one place behaves as an edit of that one field.
TEST(EditMember, AMemberGivenWholeWithOnlyItsLevelChangedBringsExperienceStatsAndHpAlong) {
    save::SaveDocument d = fixture::Loaded(fixture::SoundSave());
    save::Member whole = d.GetParty()[0];
    whole.record.level = 55;
    ASSERT_FALSE(d.EditMember(MemberSlot::Party(0), whole));
    const save::PartyRecord r = d.GetParty()[0].record;
    EXPECT_EQ(r.level, 55);
    EXPECT_EQ(r.experience, 159635u);  // the least of level 55, medium slow: 6/5 n³ - 15 n² + 100 n - 140
    EXPECT_EQ(r.maxHp, 114);           // 45 * 2 * 55 / 100 + 55 + 10
    EXPECT_EQ(r.currentHp, 114);
    ASSERT_TRUE(d.Stamp());
    EXPECT_TRUE(save::FindingsOf(d.Bytes(), d.Layout(), d.GameEdition()).empty());
}

// A document's member put in twice leaves the bytes the first put left, and
// names by its slot each value the game's rules did not take.
TEST(EditMemberAsGiven, ADocumentsMemberLeavesTheSameBytesEachTime) {
    save::SaveDocument d = fixture::Loaded(WithBox2());
    save::GivenFields whole{.byDocument = true, .species = true, .level = true, .experience = true, .hp = true};
    whole.stats.fill(true);
    save::Member party = d.GetParty()[0], boxed = d.GetBox(1)->at(1);
    party.record.level = 55;  // as an export edited in one place gives it: experience, stats and HP of level 5
    boxed.record.boxLevel = 2;

    const save::MemberEdit first = d.EditMemberAsGiven(MemberSlot::Party(0), party, whole);
    ASSERT_FALSE(first.verdict);
    ASSERT_FALSE(d.EditMemberAsGiven(MemberSlot::Box(1, 1), boxed, whole).verdict);
    const Bytes once(d.Bytes().begin(), d.Bytes().end());
    EXPECT_EQ(d.GetParty()[0].record.experience, 159635u);  // the least of level 55
    ASSERT_EQ(first.overruled.size(), 7u);                  // the experience, five stats and the HP
    EXPECT_EQ(first.overruled.front(), (save::Overruled{"party.1.exp", 135, 159635, save::Overruled::Rule::LevelDecides, 55}));

    const save::MemberEdit again = d.EditMemberAsGiven(MemberSlot::Party(0), party, whole);
    EXPECT_FALSE(again.verdict);
    EXPECT_EQ(again.overruled, first.overruled);
    EXPECT_EQ(d.EditMemberAsGiven(MemberSlot::Box(1, 1), boxed, whole).overruled,
              (std::vector<save::Overruled>{{"boxes.2.2.exp", 135, 9, save::Overruled::Rule::LevelDecides, 2},
                                            {"boxes.2.2.hp", 19, 13, save::Overruled::Rule::HpWithinMaxHp, 13}}));
    EXPECT_EQ(Bytes(d.Bytes().begin(), d.Bytes().end()), once);
}

// An empty slot takes a member from its species and level alone, and what
// else is given brings along what the game draws from it.
TEST(EditMember, AnEmptySlotTakesANewMemberOfItsSpeciesAndLevelWithWhatElseIsGiven) {
    save::SaveDocument d = fixture::Loaded(fixture::SoundSave());
    const MemberSlot slot = MemberSlot::Party(1);
    std::optional<save::Member> pikachu = d.NewMember(slot, 0x54, 12);
    ASSERT_TRUE(pikachu);
    EXPECT_EQ(pikachu->otName, d.GetTrainer().name);
    pikachu->record.dvs = {15, 15, 15, 15};
    ASSERT_FALSE(d.EditMember(slot, *pikachu));
    const save::PartyRecord r = d.GetParty()[1].record;
    EXPECT_EQ(r.level, 12);
    EXPECT_EQ(r.experience, 1728u);  // the least of level 12, medium fast: n³
    EXPECT_EQ(r.maxHp, 34);          // (35 + 15) * 2 * 12 / 100 + 12 + 10
    EXPECT_EQ(r.currentHp, 34);
    ASSERT_TRUE(d.Stamp());
    EXPECT_TRUE(KindsAt(d, "party.2").empty());
    EXPECT_FALSE(d.NewMember(MemberSlot::Box(0, 0), 0x54, 101));
}

TEST(MoveMember, MovesBetweenThePartyTheBoxesAndTheDayCareAsTheGameKeepsEach) {
    save::SaveDocument d = fixture::Loaded(WithBox2());
    // A box member into the Day Care, by way of the party: left at the level its experience gives.
    ASSERT_FALSE(d.MoveMember(MemberSlot::Box(1, 1), MemberSlot::Daycare()));
    ASSERT_TRUE(d.GetDaycare());
    EXPECT_EQ(d.GetDaycare()->record.boxLevel, 5);
    EXPECT_EQ(d.GetBox(1)->size(), 1u);
    EXPECT_EQ(d.Bytes()[0x2CF4], 1);
    // The Day Care keeps one.
    EXPECT_EQ(d.MoveMember(MemberSlot::Box(1, 0), MemberSlot::Daycare()),
              (save::Refusal{"daycare", "", 0, 1, save::Reason::DaycareFull}));
    // Out into the party at the front: its level from its experience, its stats computed.
    ASSERT_FALSE(d.MoveMember(MemberSlot::Daycare(), MemberSlot::Party(0)));
    EXPECT_FALSE(d.GetDaycare());
    ASSERT_EQ(d.GetParty().size(), 2u);
    const save::PartyRecord out = d.GetParty()[0].record;
    EXPECT_EQ(out.level, 5);
    EXPECT_EQ((save::StatValues{out.maxHp, out.attack, out.defense, out.speed, out.special}),
              (save::StatValues{19, 9, 9, 9, 11}));
    // Reordered within the party.
    const save::Member second = d.GetParty()[1];
    ASSERT_FALSE(d.MoveMember(MemberSlot::Party(1), MemberSlot::Party(0)));
    EXPECT_EQ(d.GetParty()[0], second);
    // A slot past the end of where it goes is refused, and nothing is written.
    const Bytes before(d.Bytes().begin(), d.Bytes().end());
    EXPECT_EQ(d.MoveMember(MemberSlot::Party(0), MemberSlot::Box(1, 5)),
              (save::Refusal{"boxes.2.6", "6", 1, 2, save::Reason::SlotBeyondList}));
    EXPECT_EQ(Bytes(d.Bytes().begin(), d.Bytes().end()), before);
}

TEST(MoveMember, APartyMemberPutInABoxKeepsWhatABoxKeeps) {
    save::SaveDocument d = fixture::Loaded(WithBox2());
    ASSERT_FALSE(d.MoveMember(MemberSlot::Box(1, 0), MemberSlot::Party(1)));
    save::Member m = d.GetParty()[1];
    m.record.level = 9, m.record.experience = 500;
    ASSERT_FALSE(d.EditMember(MemberSlot::Party(1), m));
    ASSERT_FALSE(d.MoveMember(MemberSlot::Party(1), MemberSlot::Box(1, 1)));
    const save::PartyRecord boxed = d.GetBox(1)->at(1).record;
    EXPECT_EQ(boxed.boxLevel, 9);
    EXPECT_EQ(boxed.level, 0);
    EXPECT_EQ(boxed.maxHp, 0);
}

// Stored types the game battles with are found, and the species' given
// back puts the finding to rest.
TEST(EditMember, TheSpeciesTypesGivenBackEndAFindingOfOtherTypes) {
    Bytes bytes = fixture::SoundSave();
    bytes[0x2F34 + 5] = bytes[0x2F34 + 6] = 0x00;  // BULBASAUR as NORMAL/NORMAL
    fixture::SealMainData(bytes);
    save::SaveDocument d = fixture::Loaded(bytes);
    EXPECT_EQ(KindsAt(d, "party.1"), std::vector<save::FindingKind>{save::FindingKind::TypesNotOfSpecies});
    save::Member m = d.GetParty()[0];
    m.record.type1 = 0x16, m.record.type2 = 0x03;  // GRASS, POISON
    ASSERT_FALSE(d.EditMember(MemberSlot::Party(0), m));
    ASSERT_TRUE(d.Stamp());
    EXPECT_TRUE(KindsAt(d, "party.1").empty());
}

// A sound save whose Day Care holds a BULBASAUR left at level 5 that has
// gained 8000 experience there.
Bytes WithGrownDaycareMember() {
    Bytes bytes = fixture::SoundSave();
    const Bytes record = fixture::SoundBoxRecord(), nickname = fixture::GameName("BULBA"), ot = fixture::GameName("ASH");
    std::copy(record.begin(), record.end(), &bytes[0x2D0B]);
    std::copy(nickname.begin(), nickname.end(), &bytes[0x2CF5]);
    std::copy(ot.begin(), ot.end(), &bytes[0x2D00]);
    bytes[0x2D0B + 10] = 0, bytes[0x2D0B + 15] = 0x1F, bytes[0x2D0B + 16] = 0x40;  // experience 8000
    bytes[0x2CF4] = 1;
    fixture::SealMainData(bytes);
    return bytes;
}

// Taken back into the party it grows to level 22 (medium slow: 7577 to
// 8824), learns LEECH SEED, VINE WHIP and POISONPOWDER, TACKLE making room,
// and has its full new HP (90*22/100 + 32 = 51); the Day Care is empty.
TEST(MoveMember, TheDayCareGivesItsMemberBackGrownAsTheGameDoes) {
    save::SaveDocument d = fixture::Loaded(WithGrownDaycareMember());
    ASSERT_FALSE(d.MoveMember(MemberSlot::Daycare(), MemberSlot::Party(1)));
    EXPECT_FALSE(d.GetDaycare());
    EXPECT_EQ(d.Bytes()[0x2CF4], 0);
    const save::PartyRecord r = d.GetParty().at(1).record;
    EXPECT_EQ(r.level, 22);
    EXPECT_EQ(r.moves, (std::array<uint8_t, 4>{45, 73, 22, 77}));
    EXPECT_EQ(r.pp, (std::array<uint8_t, 4>{40, 10, 10, 35}));
    EXPECT_EQ(r.maxHp, 51);
    EXPECT_EQ(r.currentHp, 51);
    ASSERT_TRUE(d.Stamp());
    EXPECT_TRUE(KindsAt(d, "party.2").empty());
}

// The game's Day Care refuses a member that knows an HM move, from the party
// or from a box on its way through the party; asked for, the deposit is made.
TEST(MoveMember, TheDayCareRefusesAMemberThatKnowsAnHmMoveUnlessTheDepositIsAskedFor) {
    save::SaveDocument d = fixture::Loaded(WithBox2());
    ASSERT_FALSE(d.MoveMember(MemberSlot::Box(1, 0), MemberSlot::Party(1)));
    for (const MemberSlot slot : {MemberSlot::Party(1), MemberSlot::Box(1, 0)}) {
        save::Member m = *d.GetMember(slot);
        m.record.moves[1] = 57;  // SURF
        ASSERT_FALSE(d.EditMember(slot, m));
    }
    const Bytes before(d.Bytes().begin(), d.Bytes().end());
    EXPECT_EQ(d.MoveMember(MemberSlot::Party(1), MemberSlot::Daycare()),
              (save::Refusal{"party.2.moves.2", "SURF", 0, 0, save::Reason::DaycareRefusesHm}));
    EXPECT_EQ(d.MoveMember(MemberSlot::Box(1, 0), MemberSlot::Daycare()),
              (save::Refusal{"boxes.2.1.moves.2", "SURF", 0, 0, save::Reason::DaycareRefusesHm}));
    EXPECT_EQ(Bytes(d.Bytes().begin(), d.Bytes().end()), before);

    ASSERT_FALSE(d.MoveMember(MemberSlot::Party(1), MemberSlot::Daycare(), save::HmDeposit::Made));
    ASSERT_TRUE(d.GetDaycare());
    EXPECT_EQ(d.GetDaycare()->record.moves[1], 57);
    EXPECT_EQ(d.GetParty().size(), 1u);
}

// A boxed member keeps the level it was boxed at; the game's withdrawal
// reads its experience, so on its way to the Day Care it is left at the
// level that experience gives (8000, medium slow: 22).
TEST(MoveMember, ABoxedMemberGoesIntoTheDayCareAtTheLevelItsExperienceGives) {
    Bytes bytes = WithBox2();
    bytes[kBox2 + 0x16 + 15] = 0x1F, bytes[kBox2 + 0x16 + 16] = 0x40;  // experience 8000, box level 5
    fixture::SealBanks(bytes);
    save::SaveDocument d = fixture::Loaded(bytes);
    ASSERT_FALSE(d.MoveMember(MemberSlot::Box(1, 0), MemberSlot::Daycare()));
    EXPECT_EQ(d.GetDaycare()->record.boxLevel, 22);
}

// The game marks every species it gives the player seen: one newly owned is
// seen too; flags given as they were stay so.
TEST(SetPokedex, ASpeciesNewlyOwnedIsSeenToo) {
    save::SaveDocument d = fixture::Loaded(fixture::SoundSave());  // BULBASAUR (1) owned and seen
    save::Pokedex p = d.GetPokedex();
    for (uint8_t dex : {3, 151}) save::SetDexFlag(p.owned.data(), dex);
    save::ClearDexFlag(p.seen.data(), 1);
    ASSERT_FALSE(d.SetPokedex(p));
    const save::Pokedex written = d.GetPokedex();
    EXPECT_EQ(written.owned, p.owned);
    for (uint8_t dex : {3, 151}) EXPECT_TRUE(save::HasDexFlag(written.seen.data(), dex)) << int(dex);
    EXPECT_FALSE(save::HasDexFlag(written.seen.data(), 1));
}

// A whole box moves after the members of another, in its order, or not at
// all: a box without room for every one of them takes none.
TEST(MoveBox, MovesEveryMemberAfterThoseThereOrNoneWhenTheyDoNotAllFit) {
    Bytes bytes = WithBox2();
    fixture::PutBox(bytes, kBox3, 19);
    fixture::PutBox(bytes, kBox4, 1);
    fixture::SealBanks(bytes);
    save::SaveDocument d = fixture::Loaded(bytes);
    save::Member second = d.GetBox(1)->at(1);
    second.nickname = fixture::NameSlotOf("SECOND");
    ASSERT_FALSE(d.EditMember(MemberSlot::Box(1, 1), second));
    const std::vector<save::Member> moving = *d.GetBox(1);
    d.ForgetTouched();

    const Bytes before(d.Bytes().begin(), d.Bytes().end());
    EXPECT_EQ(d.MoveBox(1, 2), (save::Refusal{"boxes.3", "2", 1, 20, save::Reason::BoxLacksRoom}));
    EXPECT_EQ(Bytes(d.Bytes().begin(), d.Bytes().end()), before);
    EXPECT_FALSE(d.TouchedRegions().Any());

    const save::Member alreadyThere = d.GetBox(3)->at(0);
    ASSERT_FALSE(d.MoveBox(1, 3));
    EXPECT_EQ(d.GetBox(3), (std::vector<save::Member>{alreadyThere, moving[0], moving[1]}));
    EXPECT_EQ(d.GetBox(1)->size(), 0u);
    for (uint8_t box : {1, 3}) EXPECT_TRUE(d.TouchedRegions().Has(save::BoxRegion(box))) << int(box);
    ASSERT_TRUE(d.Stamp());
    EXPECT_TRUE(save::FindingsOf(d.Bytes(), d.Layout(), d.GameEdition()).empty());
}

// Where a member put into a place lands: after the members there, or
// nowhere in a full place or one the file is too short to hold.
TEST(FreeSlotIn, IsTheSlotAfterTheLastMemberOrNoneWhereThePlaceIsFullOrMissing) {
    Bytes bytes = WithBox2();
    fixture::PutBox(bytes, kBox3, 20);
    fixture::SealBanks(bytes);
    const save::SaveDocument d = fixture::Loaded(bytes);
    EXPECT_EQ(d.FreeSlotIn(MemberSlot::Party(5)), MemberSlot::Party(1));
    EXPECT_EQ(d.FreeSlotIn(MemberSlot::Box(1, 0)), MemberSlot::Box(1, 2));
    EXPECT_EQ(d.FreeSlotIn(MemberSlot::Box(2, 7)), std::nullopt);
    EXPECT_EQ(d.FreeSlotIn(MemberSlot::Daycare()), MemberSlot::Daycare());
    const save::SaveDocument full = fixture::Loaded(fixture::PartyOfThreeAndBoxes());
    EXPECT_EQ(full.FreeSlotIn(MemberSlot::Party(0)), MemberSlot::Party(3));
    const save::SaveDocument shorter = fixture::Loaded(fixture::SoundSave(0x4000));
    EXPECT_EQ(shorter.FreeSlotIn(MemberSlot::Box(0, 0)), MemberSlot::Box(0, 0));
    EXPECT_EQ(shorter.FreeSlotIn(MemberSlot::Box(5, 0)), std::nullopt);
}

// A member dropped onto a slot: where the member there is, or at the end of
// the list, which it leaves first when it comes from it; nowhere in a box
// the file lacks.
TEST(LandingOf, IsTheSlotOrTheEndOfItsListWithoutTheMemberMoved) {
    const save::SaveDocument d = fixture::Loaded(fixture::PartyOfThreeAndBoxes());
    struct Case {
        MemberSlot from, onto;
        std::optional<MemberSlot> lands;
    } cases[] = {
        {MemberSlot::Party(1), MemberSlot::Party(0), MemberSlot::Party(0)},
        {MemberSlot::Party(1), MemberSlot::Party(4), MemberSlot::Party(2)},
        {MemberSlot::Box(1, 0), MemberSlot::Party(5), MemberSlot::Party(3)},
        {MemberSlot::Party(0), MemberSlot::Box(2, 12), MemberSlot::Box(2, 7)},
        {MemberSlot::Party(0), MemberSlot::Box(3, 0), MemberSlot::Box(3, 0)},
        {MemberSlot::Box(3, 0), MemberSlot::Box(3, 19), MemberSlot::Box(3, 19)},
        {MemberSlot::Party(0), MemberSlot::Box(0, 5), MemberSlot::Box(0, 0)},
        {MemberSlot::Party(0), MemberSlot::Daycare(), MemberSlot::Daycare()},
    };
    for (const Case& c : cases) EXPECT_EQ(d.LandingOf(c.from, c.onto), c.lands) << save::NameOf(c.onto);
    EXPECT_EQ(fixture::Loaded(fixture::SoundSave(0x4000)).LandingOf(MemberSlot::Party(0), MemberSlot::Box(5, 0)),
              std::nullopt);
}

// A finding's fix is the member it is about, where it is, with the game's
// value put in; none where the finding names no member, or an empty slot.
TEST(FixOf, IsTheFindingsMemberWhereItIsWithTheGamesValue) {
    Bytes bytes = fixture::PartyOfThreeAndBoxes();
    bytes[0x2F34 + 33] = 9;  // BULBA at level 9 with the experience of level 5
    fixture::SealMainData(bytes);
    const save::SaveDocument d = fixture::Loaded(bytes);
    const std::vector<save::Finding> findings = save::FindingsOf(d.Bytes(), d.Layout(), d.GameEdition());
    ASSERT_FALSE(findings.empty());
    ASSERT_EQ(findings[0].kind, save::FindingKind::LevelNotOfExperience);
    const std::optional<save::MemberFix> fix = d.FixOf(findings[0]);
    ASSERT_TRUE(fix);
    EXPECT_EQ(fix->slot, MemberSlot::Party(0));
    save::Member mended = d.GetParty()[0];
    mended.record.level = 5;
    EXPECT_EQ(fix->member, mended);

    save::Member boxed = *d.GetMember(MemberSlot::Box(2, 6));
    boxed.record.currentHp = 12;
    EXPECT_EQ(d.FixOf({"boxes.3.7", save::FindingKind::HpAboveMost, {30, 12, 0, 0}}),
              (save::MemberFix{MemberSlot::Box(2, 6), boxed}));
    for (const save::Finding& none : {save::Finding{"party", save::FindingKind::ListOverCapacity, {7, 6, 0, 0}},
                                      save::Finding{"party.5", save::FindingKind::HpAboveMost, {30, 12, 0, 0}},
                                      save::Finding{"trainer.money", save::FindingKind::MoneyNotDecimal, {0xA, 0, 0, 0}}})
        EXPECT_EQ(d.FixOf(none), std::nullopt) << none.where;
}

// An item added as the game adds it lands in the bytes; one a full list has
// no entry for, or a quantity the game does not add at once, changes nothing.
TEST(AddItem, PutsTheItemInAsTheGameAddsItOrNothing) {
    using save::ItemStore;
    save::SaveDocument d = fixture::Loaded(fixture::SoundSave());  // the bag: POTION x5
    ASSERT_FALSE(d.AddItem(ItemStore::Bag, 0x14, 96));
    EXPECT_EQ(Bytes(d.Bytes().begin() + 0x25C9, d.Bytes().begin() + 0x25CF), (Bytes{2, 0x14, 99, 0x14, 2, 0xFF}));
    EXPECT_TRUE(d.TouchedRegions().Has(save::Region::Bag));

    std::vector<save::ItemStack> full(20, {0x0B, 1});
    full[0] = {0x14, 50};
    ASSERT_FALSE(d.SetItems(ItemStore::Bag, full));
    ASSERT_FALSE(d.AddItem(ItemStore::Bag, 0x14, 49));
    EXPECT_EQ(d.GetItems(ItemStore::Bag)[0], (save::ItemStack{0x14, 99}));
    const Bytes before(d.Bytes().begin(), d.Bytes().end());
    const struct {
        ItemStore store;
        uint8_t item, quantity;
        save::Refusal refusal;
    } refused[] = {
        {ItemStore::Bag, 0x14, 1, {"bag", "21", 0, 20, save::Reason::ListTooLong}},
        {ItemStore::Bag, 0x04, 1, {"bag", "21", 0, 20, save::Reason::ListTooLong}},
        {ItemStore::Bag, 0x0B, 0, {"bag", "0", 1, 99, save::Reason::OutOfRange}},
        {ItemStore::PcItems, 0x0B, 100, {"pc_items", "100", 1, 99, save::Reason::OutOfRange}},
        {ItemStore::PcItems, 0x60, 1, {"pc_items.1", "96", 0, 0, save::Reason::NoSuchItem}},
    };
    for (const auto& r : refused) EXPECT_EQ(d.AddItem(r.store, r.item, r.quantity), r.refusal) << int(r.item);
    EXPECT_EQ(Bytes(d.Bytes().begin(), d.Bytes().end()), before);
}

// The room a place has for more members: none in a full one or one the
// file is too short to hold.
TEST(RoomIn, IsWhatThePlaceHoldsMoreOrNone) {
    const save::SaveDocument d = fixture::Loaded(fixture::PartyOfThreeAndBoxes());
    EXPECT_EQ(d.RoomIn(MemberSlot::Party(0)), 3);
    EXPECT_EQ(d.RoomIn(MemberSlot::Box(0, 7)), 20);
    EXPECT_EQ(d.RoomIn(MemberSlot::Box(2, 0)), 13);
    EXPECT_EQ(d.RoomIn(MemberSlot::Box(3, 0)), 0);
    EXPECT_EQ(d.RoomIn(MemberSlot::Daycare()), 1);
    EXPECT_EQ(fixture::Loaded(fixture::SoundSave(0x4000)).RoomIn(MemberSlot::Box(5, 0)), 0);
}

// A member from outside the save (a new one, a file) put onto a slot: where
// the member there is, whose place it takes, or at the end of the list.
TEST(LandingOf, AMemberFromOutsideTakesTheSlotsMemberOrGoesAtTheEndOfItsList) {
    const save::SaveDocument d = fixture::Loaded(fixture::PartyOfThreeAndBoxes());
    const std::pair<MemberSlot, std::optional<MemberSlot>> cases[] = {
        {MemberSlot::Party(1), MemberSlot::Party(1)},
        {MemberSlot::Party(5), MemberSlot::Party(3)},
        {MemberSlot::Box(0, 5), MemberSlot::Box(0, 0)},
        {MemberSlot::Box(2, 12), MemberSlot::Box(2, 7)},
        {MemberSlot::Box(3, 4), MemberSlot::Box(3, 4)},
        {MemberSlot::Daycare(), MemberSlot::Daycare()},
    };
    for (const auto& [onto, lands] : cases) EXPECT_EQ(d.LandingOf(onto), lands) << save::NameOf(onto);
    EXPECT_EQ(fixture::Loaded(fixture::SoundSave(0x4000)).LandingOf(MemberSlot::Box(5, 0)), std::nullopt);
}

// A member moved into a place as a whole (the terminal's "party",
// "boxes.3"): after the members there, counted without it when it comes
// from there; nowhere in a full place.
TEST(LandingIn, IsTheEndOfThePlaceWithoutTheMemberMoved) {
    const save::SaveDocument d = fixture::Loaded(fixture::PartyOfThreeAndBoxes());
    struct Case {
        MemberSlot from, place;
        std::optional<MemberSlot> lands;
    } cases[] = {
        {MemberSlot::Party(1), MemberSlot::Party(0), MemberSlot::Party(2)},
        {MemberSlot::Box(1, 0), MemberSlot::Party(0), MemberSlot::Party(3)},
        {MemberSlot::Party(5), MemberSlot::Party(0), MemberSlot::Party(3)},
        {MemberSlot::Party(0), MemberSlot::Box(2, 0), MemberSlot::Box(2, 7)},
        {MemberSlot::Party(0), MemberSlot::Box(3, 0), std::nullopt},
        {MemberSlot::Box(3, 5), MemberSlot::Box(3, 0), MemberSlot::Box(3, 19)},
        {MemberSlot::Party(0), MemberSlot::Daycare(), MemberSlot::Daycare()},
    };
    for (const Case& c : cases) EXPECT_EQ(d.LandingIn(c.from, c.place), c.lands) << save::NameOf(c.from) << " " << save::NameOf(c.place);
}

// A Yellow save whose party PIKACHU is the starter: species, OT ID and OT
// name the trainer's.
Bytes YellowWithStarter() {
    Bytes bytes = fixture::SoundSave();
    bytes[0x29C3] = 0x54;         // the starter received was PIKACHU
    bytes[0x271C] = 90;           // Yellow's block: happiness
    bytes[0x2F2D] = 0x54;         // the party's first member a PIKACHU
    bytes[0x2F34] = 0x54;
    bytes[0x2F34 + 5] = bytes[0x2F34 + 6] = 0x17;
    fixture::SealMainData(bytes);
    return bytes;
}

TEST(SetTrainer, ARenameCarriesTheTrainersOwnMembersAlongUnlessAskedNotTo) {
    save::SaveDocument d = fixture::Loaded(YellowWithStarter());
    ASSERT_EQ(d.GameEdition(), save::Edition::Yellow);
    EXPECT_EQ(d.TrainersOwnMembers(), std::vector<MemberSlot>{MemberSlot::Party(0)});
    EXPECT_TRUE(KindsAt(d, "party").empty());

    save::Trainer t = d.GetTrainer();
    t.name = fixture::NameSlotOf("RED");
    ASSERT_FALSE(d.SetTrainer(t));
    EXPECT_EQ(d.GetParty()[0].otName, t.name);
    EXPECT_TRUE(d.TouchedRegions().Has(save::Region::Party));
    EXPECT_TRUE(KindsAt(d, "party").empty());

    t.name = fixture::NameSlotOf("ASH");
    ASSERT_FALSE(d.SetTrainer(t, save::Carry::Nothing));
    EXPECT_EQ(d.GetParty()[0].otName, fixture::NameSlotOf("RED"));
    EXPECT_EQ(KindsAt(d, "party"), std::vector<save::FindingKind>{save::FindingKind::NoStarterPikachu});
}

TEST(SetTrainer, ANewIdCarriesTheTrainersOwnMembersElseTheyBecomeTradedOnes) {
    Bytes bytes = WithBox2();
    bytes[kBox2 + 0x16 + 3] = 12;  // the first boxed member at level 12
    fixture::SealBanks(bytes);
    for (const save::Carry carry : {save::Carry::Members, save::Carry::Nothing}) {
        save::SaveDocument d = fixture::Loaded(bytes);
        save::Trainer t = d.GetTrainer();
        t.id = 1;
        ASSERT_FALSE(d.SetTrainer(t, carry));
        const bool carried = carry == save::Carry::Members;
        EXPECT_EQ(d.GetBox(1)->at(0).record.otId, carried ? 1 : 4660);
        EXPECT_EQ(KindsAt(d, "boxes.2.1"),
                  carried ? std::vector<save::FindingKind>{} : std::vector<save::FindingKind>{save::FindingKind::ObeysNot});
    }
}

TEST(SaveDocument, TellsWhatTheGameSeesInAFile) {
    Bytes blank(32768, 0xFF);
    Bytes noName = fixture::SoundSave();
    std::fill(&noName[0x2598], &noName[0x25A3], 0x80);
    Bytes damaged = fixture::SoundSave();
    damaged[0x2700] ^= 0x01;
    struct Case {
        const char* name;
        const Bytes& bytes;
        save::GameSees game;
        bool checksumAccepted;
    } cases[] = {
        {"a sound save", fixture::SoundSave(), save::GameSees::ASave, true},
        {"an emulator's blank file", blank, save::GameSees::NoGameSaved, false},
        {"no end mark in the player's name", noName, save::GameSees::NoSave, false},
        {"a byte changed under the main checksum", damaged, save::GameSees::ASave, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save::SaveDocument d;
        const save::LoadCheck check = d.LoadBytes(c.bytes);
        EXPECT_EQ(check.game, c.game);
        EXPECT_EQ(check.checksumAccepted, c.checksumAccepted);
        EXPECT_EQ(d.Loaded(), check);
    }
}

TEST(SaveDocument, NamesTheRegionsItsEditsTouched) {
    save::SaveDocument d = fixture::Loaded(WithBox2());
    EXPECT_FALSE(d.TouchedRegions().Any());
    ASSERT_FALSE(d.SetItems(save::ItemStore::Bag, {{0x14, 6}}));
    ASSERT_FALSE(d.MoveMember(MemberSlot::Box(1, 0), MemberSlot::Party(1)));
    for (save::Region r : {save::Region::Bag, save::Region::Party, save::BoxRegion(1)})
        EXPECT_TRUE(d.TouchedRegions().Has(r)) << int(r);
    for (save::Region r : {save::Region::Trainer, save::Region::PcItems, save::BoxRegion(0), save::Region::Daycare})
        EXPECT_FALSE(d.TouchedRegions().Has(r)) << int(r);
    d.ForgetTouched();
    EXPECT_FALSE(d.TouchedRegions().Any());
}

}  // namespace
