// The chores players ask an editor for, as the document's verbs: the
// Pokemon Center's heal, a box sorted, and members found across the save.
#include <gtest/gtest.h>

#include <string>

#include "save/BoxOrder.h"
#include "save/MemberSearch.h"
#include "save/PlaceKeys.h"
#include "save/SaveDocument.h"
#include "support/FixtureSave.h"
#include "support/LoadedDocument.h"
#include "support/PokemonCenterSave.h"
#include "support/SoundSave.h"

// Named, for the unity build puts the tests' own names side by side.
namespace chores_test {

using Bytes = std::vector<uint8_t>;
using save::MemberSlot;

constexpr size_t kCurrentBox = 0x30C0, kBox2 = 0x4462;  // box 1, current, and box 2's bank slot
constexpr size_t kDaycare = 0x2CF4;                      // in use, nickname, OT name, then the record at 0x2D0B

// A box block's record i, and its species list entry, nickname and OT name.
constexpr size_t RecordIn(size_t box, size_t i) { return box + 0x16 + 33 * i; }
constexpr size_t NicknameIn(size_t box, size_t i) { return box + 0x386 + 11 * i; }

Bytes Of(const save::SaveDocument& d) { return {d.Bytes().begin(), d.Bytes().end()}; }

save::PlaceKey Whole(const MemberSlot& first) { return {first, true}; }
save::PlaceKey One(const MemberSlot& slot) { return {slot, false}; }

// The game's own Pokemon Center, byte for byte: HP to the max HP, status
// cleared, each move's PP to its most with its PP Ups kept; the save then
// sealed as the game seals it. A second heal finds nothing to heal.
TEST(Heal, ThePartyIsHealedByteForByteAsThePokemonCenterHealsIt) {
    save::SaveDocument d = fixture::Loaded(fixture::WoundedParty());
    EXPECT_EQ(d.ToHeal(Whole(MemberSlot::Party(0))),
              (std::vector{MemberSlot::Party(0), MemberSlot::Party(1), MemberSlot::Party(2)}));

    const save::HealOutcome healed = d.Heal(Whole(MemberSlot::Party(0)));
    EXPECT_FALSE(healed.verdict);
    EXPECT_EQ(healed.healed, (std::vector{MemberSlot::Party(0), MemberSlot::Party(1), MemberSlot::Party(2)}));
    EXPECT_EQ(d.AsWritten(), fixture::WoundedPartyHealed());

    const Bytes once = Of(d);
    const save::HealOutcome again = d.Heal(Whole(MemberSlot::Party(0)));
    EXPECT_FALSE(again.verdict);
    EXPECT_TRUE(again.healed.empty());
    EXPECT_TRUE(d.ToHeal(Whole(MemberSlot::Party(0))).empty());
    EXPECT_EQ(Of(d), once);
}

// A save written by a front end that writes its own files (a browser), hurt
// and written, then healed and written again: the second write's checksum is
// the healed data's, though that is the data first loaded.
TEST(Heal, AHealAfterAWriteOfTheHurtPartyIsSealedAgain) {
    save::SaveDocument d = fixture::Loaded(fixture::WoundedPartyHealed());
    save::Member hurt = *d.GetMember(MemberSlot::Party(1));
    hurt.record.currentHp = 3;
    ASSERT_FALSE(d.EditMember(MemberSlot::Party(1), hurt));
    d.WrittenByFrontEnd();

    d.Heal(Whole(MemberSlot::Party(0)));
    EXPECT_EQ(d.AsWritten(), fixture::WoundedPartyHealed());
}

// One member healed leaves the others as they were.
TEST(Heal, OneMemberIsHealedAndNoOther) {
    save::SaveDocument d = fixture::Loaded(fixture::WoundedParty());
    const Bytes healedParty = fixture::WoundedPartyHealed();
    Bytes expected = fixture::WoundedParty();
    std::copy(&healedParty[0x2F60], &healedParty[0x2F60 + 44], &expected[0x2F60]);  // party record 2 healed
    fixture::SealMainData(expected);

    EXPECT_EQ(d.Heal(One(MemberSlot::Party(1))).healed, std::vector{MemberSlot::Party(1)});
    EXPECT_EQ(d.AsWritten(), expected);
}

// A box's and the Day Care's members, which the game never heals, get the
// HP their stats give by the formula at their box level: BULBASAUR at level
// 5 with DVs and stat experience 0 has ((45 + 0) x 2 + 0) x 5 div 100 + 5 +
// 10 = 19.
TEST(Heal, ABoxAndTheDayCareAreHealedToTheHpTheirStatsGive) {
    Bytes wounded = fixture::SoundSave();
    fixture::PutBox(wounded, kBox2, 2);
    wounded[RecordIn(kBox2, 1) + 2] = 3;             // HP 3
    wounded[RecordIn(kBox2, 1) + 4] = 0x10;          // BRN
    wounded[RecordIn(kBox2, 1) + 0x1D] = 0x40 | 5;   // TACKLE: 1 Up, 5 left
    const std::vector<uint8_t> record = fixture::SoundBoxRecord();
    wounded[kDaycare] = 1;
    const Bytes nickname = fixture::GameName("BULBA"), ot = fixture::GameName("ASH");
    std::copy(nickname.begin(), nickname.end(), &wounded[kDaycare + 1]);
    std::copy(ot.begin(), ot.end(), &wounded[kDaycare + 12]);
    std::copy(record.begin(), record.end(), &wounded[kDaycare + 23]);
    wounded[kDaycare + 23 + 2] = 1;                  // HP 1
    wounded[kDaycare + 23 + 4] = 0x40;               // PAR
    fixture::SealBanks(wounded);
    fixture::SealMainData(wounded);

    Bytes expected = wounded;
    expected[RecordIn(kBox2, 1) + 2] = 19;
    expected[RecordIn(kBox2, 1) + 4] = 0;
    expected[RecordIn(kBox2, 1) + 0x1D] = 0x40 | 42;
    expected[kDaycare + 23 + 2] = 19;
    expected[kDaycare + 23 + 4] = 0;
    fixture::SealBanks(expected);
    fixture::SealMainData(expected);

    save::SaveDocument d = fixture::Loaded(wounded);
    EXPECT_EQ(d.Heal(Whole(MemberSlot::Box(1, 0))).healed, std::vector{MemberSlot::Box(1, 1)});
    EXPECT_EQ(d.Heal(One(MemberSlot::Daycare())).healed, std::vector{MemberSlot::Daycare()});
    EXPECT_EQ(d.AsWritten(), expected);
}

// What is not there is refused, and nothing changes.
TEST(Heal, AnEmptySlotOrABoxTheLayoutLacksIsRefused) {
    save::SaveDocument d = fixture::Loaded(fixture::WoundedParty());
    const Bytes before = Of(d);
    EXPECT_EQ(d.Heal(One(MemberSlot::Party(4))).verdict,
              (save::Refusal{"party.5", "", 0, 0, save::Reason::SlotEmpty}));
    EXPECT_EQ(d.Heal(One(MemberSlot::Daycare())).verdict,
              (save::Refusal{"daycare", "", 0, 0, save::Reason::SlotEmpty}));
    EXPECT_EQ(d.Heal(Whole(MemberSlot::Box(12, 0))).verdict,
              (save::Refusal{"boxes", "13", 1, 12, save::Reason::BoxNumber}));
    EXPECT_EQ(Of(d), before);
}

// A member of a box laid out at slot i of the block at box.
struct Boxed {
    uint8_t species;
    uint8_t level;
    const char* nickname;
};

void PutBoxed(Bytes& image, size_t box, const std::vector<Boxed>& members) {
    fixture::PutBox(image, box, uint8_t(members.size()));
    for (size_t i = 0; i < members.size(); ++i) {
        image[box + 1 + i] = members[i].species;
        image[RecordIn(box, i)] = members[i].species;
        image[RecordIn(box, i) + 3] = members[i].level;
        const Bytes name = fixture::GameName(members[i].nickname);
        std::copy(name.begin(), name.end(), &image[NicknameIn(box, i)]);
    }
}

constexpr uint8_t kBulbasaur = 0x99, kIvysaur = 0x09, kVenusaur = 0x9A;  // dex 1, 2, 3
const Boxed kAlf{kVenusaur, 30, "ALF"}, kZed{kBulbasaur, 50, "ZED"}, kBob{kIvysaur, 10, "bob"};

// Each order puts the members' records and names in it together, as one
// change of the box alone; names are compared case aside (bob between ALF
// and ZED); a box in order stays as it is.
TEST(SortBox, PutsTheBoxInEachOrderWithRecordsAndNamesTogether) {
    struct Case {
        save::BoxOrder order;
        std::vector<Boxed> sorted;
    };
    for (const Case& c : {Case{save::BoxOrder::Dex, {kZed, kBob, kAlf}}, Case{save::BoxOrder::Name, {kAlf, kBob, kZed}},
                          Case{save::BoxOrder::Level, {kBob, kAlf, kZed}}}) {
        Bytes image = fixture::SoundSave();
        PutBoxed(image, kBox2, {kAlf, kZed, kBob});
        fixture::SealBanks(image);
        Bytes expected = image;
        PutBoxed(expected, kBox2, c.sorted);
        fixture::SealBanks(expected);

        save::SaveDocument d = fixture::Loaded(image);
        EXPECT_FALSE(d.BoxInOrder(1, c.order));
        EXPECT_FALSE(d.SortBox(1, c.order));
        EXPECT_EQ(d.AsWritten(), expected) << int(c.order);
        EXPECT_TRUE(d.BoxInOrder(1, c.order));
        d.ForgetTouched();
        EXPECT_FALSE(d.SortBox(1, c.order));
        EXPECT_FALSE(d.TouchedRegions().Any());
    }
}

// Before the player ever changed boxes, the game shows only the current
// box: that one is sorted where it lies, the banks untouched; another box
// holds nothing the game shows, so there is nothing to sort.
TEST(SortBox, ASaveWhoseBoxesWereNeverChangedSortsTheCurrentBoxAlone) {
    Bytes image = fixture::SoundSave();
    image[0x284C] = 0x00;
    PutBoxed(image, kCurrentBox, {kAlf, kZed, kBob});
    PutBoxed(image, kBox2, {kAlf, kZed, kBob});
    fixture::SealBanks(image);
    fixture::SealMainData(image);
    Bytes expected = image;
    PutBoxed(expected, kCurrentBox, {kZed, kBob, kAlf});
    fixture::SealMainData(expected);

    save::SaveDocument d = fixture::Loaded(image);
    EXPECT_TRUE(d.BoxInOrder(1, save::BoxOrder::Dex));
    EXPECT_FALSE(d.SortBox(1, save::BoxOrder::Dex));
    EXPECT_EQ(Of(d), image);
    EXPECT_FALSE(d.SortBox(0, save::BoxOrder::Dex));
    EXPECT_EQ(d.AsWritten(), expected);
}

std::vector<MemberSlot> SlotsOf(const std::vector<save::MemberFound>& found) {
    std::vector<MemberSlot> slots;
    for (const save::MemberFound& f : found) slots.push_back(f.slot);
    return slots;
}

// Found in the party, each box the game shows and the Day Care, in that
// order, by what was asked or by anything, each with what matched.
TEST(FindMembers, FindsBySpeciesNicknameOrOtAcrossTheWholeSave) {
    Bytes image = fixture::SoundSave();
    fixture::AddPartyMember(image, "IVY");
    PutBoxed(image, kBox2, {kAlf, kZed, kBob});
    image[kDaycare] = 1;
    const Bytes nickname = fixture::GameName("IVYSAUR"), ot = fixture::GameName("MISTY");
    const std::vector<uint8_t> record = fixture::SoundBoxRecord(kIvysaur);
    std::copy(nickname.begin(), nickname.end(), &image[kDaycare + 1]);
    std::copy(ot.begin(), ot.end(), &image[kDaycare + 12]);
    std::copy(record.begin(), record.end(), &image[kDaycare + 23]);
    fixture::SealBanks(image);
    fixture::SealMainData(image);
    const save::SaveDocument d = fixture::Loaded(image);
    using By = save::FindBy;

    EXPECT_EQ(save::FindMembers(d, "ivysaur", By::Species), (std::vector<save::MemberFound>{
                                                                {MemberSlot::Box(1, 2), {By::Species}},
                                                                {MemberSlot::Daycare(), {By::Species}}}));
    EXPECT_EQ(save::FindMembers(d, "ivy"), (std::vector<save::MemberFound>{
                                               {MemberSlot::Party(1), {By::Nickname}},
                                               {MemberSlot::Daycare(), {By::Nickname}}}));
    EXPECT_EQ(save::FindMembers(d, "IVYSAUR"), (std::vector<save::MemberFound>{
                                                   {MemberSlot::Box(1, 2), {By::Species}},
                                                   {MemberSlot::Daycare(), {By::Species, By::Nickname}}}));
    EXPECT_EQ(SlotsOf(save::FindMembers(d, "Misty", By::Ot)), std::vector{MemberSlot::Daycare()});
    EXPECT_EQ(SlotsOf(save::FindMembers(d, "ash", By::Ot)),
              (std::vector{MemberSlot::Party(0), MemberSlot::Party(1), MemberSlot::Box(1, 0), MemberSlot::Box(1, 1),
                           MemberSlot::Box(1, 2)}));
    EXPECT_TRUE(save::FindMembers(d, "ivy", By::Ot).empty());
    EXPECT_TRUE(save::FindMembers(d, "").empty());
}

// Names are read as the save's language writes them: KÄFER's Ä is 0xC0 in
// the German games, and the German name of its species is BISASAM.
TEST(FindMembers, ReadsNamesInTheSavesLanguage) {
    save::SaveDocument d = fixture::Loaded(fixture::SoundSaveOfLanguage("german"));
    ASSERT_TRUE(d.SetLanguage(game::Language::German));
    using By = save::FindBy;
    for (const char* text : {"KÄFER", "käfer", "kafer"})
        EXPECT_EQ(save::FindMembers(d, text), (std::vector<save::MemberFound>{{MemberSlot::Party(0), {By::Nickname}}}))
            << text;
    EXPECT_EQ(SlotsOf(save::FindMembers(d, "bisasam", By::Species)), std::vector{MemberSlot::Party(0)});
}

}  // namespace chores_test
