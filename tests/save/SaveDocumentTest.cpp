/*
 * Tests that a SaveDocument reads each region of a save, refuses edits the game's rules forbid
 * without writing a byte, and writes members, items and boxes where and as the game keeps them.
 * Each test builds bytes with the fixture helpers, loads them through fixture::Loaded, calls a
 * getter or an edit verb, and checks either the verdict or the document's bytes. A falsy verdict
 * means the edit was taken; a Refusal names the field, the value, the allowed range and the
 * reason. Where a test judges the result with FindingsOf, it calls Stamp first, so the findings
 * see the checksums the stamp writes.
 */
#include "save/SaveDocument.h"

#include <gtest/gtest.h>

#include <functional>

#include "save/GameText.h"
#include "save/HallOfFame.h"
#include "save/ItemList.h"
#include "save/Pokedex.h"
#include "save/SaveFindings.h"
#include "support/FixtureSave.h"
#include "support/LoadedDocument.h"
#include "support/SoundSave.h"

namespace save {
// gtest finds a PrintTo overload by argument-dependent lookup, so it has to sit in namespace save
// beside Refusal for a failed EXPECT_EQ to print the refusal's fields. The letter is printed only
// when it is non-empty.
void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.field << ": " << r.value << " (" << r.least << ".." << r.most << ", reason " << int(r.reason)
         << (r.letter.empty() ? "" : ", letter " + r.letter) << ")";
}
}  // namespace save

namespace {

using Bytes = std::vector<uint8_t>;
using save::MemberSlot;

// Copies the document's bytes into a vector so they can be compared with == against the bytes that
// were loaded.
Bytes BytesOf(const save::SaveDocument& d) { return {d.Bytes().begin(), d.Bytes().end()}; }

TEST(SaveDocument, ReadsEachRegionOfASoundSave) {
    const save::SaveDocument d = fixture::Loaded(fixture::SoundSave());
    const save::Trainer t = d.GetTrainer();
    EXPECT_EQ(save::DecodeName(t.name.data()), "ASH");
    EXPECT_EQ(save::DecodeName(t.rival.data()), "GARY");
    EXPECT_EQ(t.id, 4660);
    // Money is held as three bytes of decimal digits, so 00 30 00 reads as 3000. The refusal test
    // below bears this out with its NotDecimalDigits reason and its 0..999999 range.
    EXPECT_EQ(t.money, (std::array<uint8_t, 3>{0x00, 0x30, 0x00}));
    EXPECT_EQ(t.badges, 0x01);
    EXPECT_EQ(t.playTime, (save::PlayTime{12, 0, 34, 56, 7}));
    EXPECT_EQ(d.GetItems(save::ItemStore::Bag), (std::vector<save::ItemStack>{{0x14, 5}}));
    EXPECT_TRUE(d.GetItems(save::ItemStore::PcItems).empty());
    ASSERT_EQ(d.GetParty().size(), 1u);
    EXPECT_EQ(d.GetParty()[0].record.level, 5);
    EXPECT_EQ(d.GetParty()[0].record.pp, (std::array<uint8_t, 4>{35, 40, 0, 0}));
    EXPECT_TRUE(d.BoxesFormatted());
    EXPECT_EQ(d.CurrentBox(), 0);
    // GetBox returns an optional, so comparing it with an empty vector also checks that each of
    // the 12 boxes is present.
    for (uint8_t box = 0; box < 12; ++box) EXPECT_EQ(d.GetBox(box), std::vector<save::Member>{}) << int(box);
    EXPECT_FALSE(d.GetDaycare());
    EXPECT_EQ(d.GetHallOfFame().count, 0);
    EXPECT_EQ(d.GameEdition(), save::Edition::RedBlue);
    EXPECT_FALSE(d.GetPikachu());
    EXPECT_FALSE(d.HasChanges());
}

// Round trip: every setter given back exactly what its getter returned must take the value, leave
// every byte as loaded and report no changes. This holds for a sound save, for one cut to 13604
// bytes, and for a 32768-byte noise file.
TEST(SaveDocument, EveryRegionSetAsReadLeavesEveryByte) {
    for (const Bytes& bytes : {fixture::SoundSave(), fixture::SoundSave(13604), fixture::Noise(32768, 3)}) {
        save::SaveDocument d = fixture::Loaded(bytes);
        EXPECT_FALSE(d.SetTrainer(d.GetTrainer()));
        EXPECT_FALSE(d.SetPokedex(d.GetPokedex()));
        for (auto store : {save::ItemStore::Bag, save::ItemStore::PcItems})
            EXPECT_FALSE(d.SetItems(store, d.GetItems(store)));
        // The party is walked by its own size because noise bytes can give any count.
        for (uint8_t i = 0; i < d.GetParty().size(); ++i)
            EXPECT_FALSE(d.EditMember(MemberSlot::Party(i), d.GetParty()[i]));
        if (d.GetDaycare()) {
            EXPECT_FALSE(d.EditMember(MemberSlot::Daycare(), *d.GetDaycare()));
        }
        EXPECT_EQ(BytesOf(d), bytes);
        EXPECT_FALSE(d.HasChanges());
    }
}

// Each case loads a fresh document from the same sound bytes, so one refused edit cannot leave
// state behind for the next. Field names count from 1: Party(0) is "party.1", and the second bag
// entry is "bag.2".
TEST(SaveDocument, ARefusedEditNamesItsFieldAndWritesNothing) {
    const Bytes sound = fixture::SoundSave();
    struct Case {
        const char* name;
        std::function<save::EditVerdict(save::SaveDocument&)> edit;
        save::Refusal refusal;
    } cases[] = {
        {"money not decimal",
         [](save::SaveDocument& d) {
             save::Trainer t = d.GetTrainer();
             t.money = {0x00, 0x0A, 0x00};
             return d.SetTrainer(t);
         },
         {"trainer.money", "0x000A00", 0, 999999, save::Reason::NotDecimalDigits}},
        {"player name of 8",
         [](save::SaveDocument& d) {
             save::Trainer t = d.GetTrainer();
             t.name = fixture::NameSlotOf("ABCDEFGH");
             return d.SetTrainer(t);
         },
         {"trainer.name", "ABCDEFGH", 1, 7, save::Reason::NameLength}},
        {"21 entries in the bag",
         [](save::SaveDocument& d) { return d.SetItems(save::ItemStore::Bag, std::vector<save::ItemStack>(21, {0x14, 1})); },
         {"bag", "21", 0, 20, save::Reason::ListTooLong}},
        {"an item that is none",
         [](save::SaveDocument& d) { return d.SetItems(save::ItemStore::Bag, {{0x14, 5}, {0x60, 1}}); },
         {"bag.2", "96", 0, 0, save::Reason::NoSuchItem}},
        {"quantity 100",
         [](save::SaveDocument& d) { return d.SetItems(save::ItemStore::PcItems, {{0x01, 100}}); },
         {"pc_items.1", "100", 1, 99, save::Reason::OutOfRange}},
        {"level 101",
         [](save::SaveDocument& d) {
             save::Member m = d.GetParty()[0];
             m.record.level = 101;
             return d.EditMember(MemberSlot::Party(0), m);
         },
         {"party.1.level", "101", 1, 100, save::Reason::OutOfRange}},
        {"a DV of 16",
         [](save::SaveDocument& d) {
             save::Member m = d.GetParty()[0];
             m.record.dvs.speed = 16;
             return d.EditMember(MemberSlot::Party(0), m);
         },
         {"party.1.dvs.speed", "16", 0, 15, save::Reason::OutOfRange}},
        {"PP above the move's with its PP Ups",
         [](save::SaveDocument& d) {
             save::Member m = d.GetParty()[0];
             m.record.pp[0] = save::PpByte(43, 1);  // TACKLE: 35 + 7
             return d.EditMember(MemberSlot::Party(0), m);
         },
         {"party.1.moves.1.pp", "43", 0, 42, save::Reason::OutOfRange}},
        {"a type code that is no type",
         [](save::SaveDocument& d) {
             save::Member m = d.GetParty()[0];
             m.record.type2 = 0x0A;
             return d.EditMember(MemberSlot::Party(0), m);
         },
         {"party.1.types.2", "10", 0, 0, save::Reason::NoSuchType}},
        {"a slot past the party's end",
         [](save::SaveDocument& d) { return d.EditMember(MemberSlot::Party(2), d.GetParty()[0]); },
         {"party.3", "3", 1, 2, save::Reason::SlotBeyondList}},
        {"the party's last member emptied",
         [](save::SaveDocument& d) { return d.ReleaseMember(MemberSlot::Party(0)); },
         {"party.1", "", 0, 0, save::Reason::PartyKeepsOneMember}},
        {"Pikachu of a Red save",
         [](save::SaveDocument& d) { return d.SetPikachu({90, 128}); },
         {"pikachu", "", 0, 0, save::Reason::YellowOnly}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save::SaveDocument d = fixture::Loaded(sound);
        // The whole refusal is compared, and the bytes must still equal the sound save, so a
        // refused edit writes nothing.
        EXPECT_EQ(c.edit(d), c.refusal);
        EXPECT_EQ(BytesOf(d), sound);
    }
}

// A value the game itself left out of range is not judged when the edit leaves it as it was. The
// level-0 member takes a nickname change, and the 0x00 item is accepted when it is given back
// unchanged.
TEST(SaveDocument, AFieldLeftAsTheGameLeftItIsNotJudged) {
    Bytes odd = fixture::SoundSave();
    odd[0x2F34 + 33] = 0;     // level 0
    odd[0x25CA] = 0x00;       // a glitch item in the bag
    save::SaveDocument d = fixture::Loaded(odd);
    save::Member m = d.GetParty()[0];
    m.nickname = fixture::NameSlotOf("SEED");
    EXPECT_FALSE(d.EditMember(MemberSlot::Party(0), m));
    EXPECT_FALSE(d.SetItems(save::ItemStore::Bag, {{0x00, 5}, {0x14, 1}}));
    EXPECT_EQ(d.GetItems(save::ItemStore::Bag), (std::vector<save::ItemStack>{{0x00, 5}, {0x14, 1}}));
}

// A list is a count byte at 0x25C9, then item/quantity pairs, then a 0xFF end mark. Writing two
// entries sets the count, the second pair and the end mark at 0x25CE, and leaves the stale 0x43 at
// 0x25F2 untouched. Twenty entries fill 0x25CA to 0x25F1, so the end mark of a full list falls at
// 0x25F2.
TEST(SaveDocument, AnItemListKeepsWhatLiesPastItsEnd) {
    Bytes bytes = fixture::SoundSave();
    bytes[0x25CD] = 0x42, bytes[0x25F2] = 0x43;  // stale pairs and the list's last byte
    save::SaveDocument d = fixture::Loaded(bytes);
    ASSERT_FALSE(d.SetItems(save::ItemStore::Bag, {{0x14, 5}, {0x04, 10}}));
    Bytes expected = bytes;
    expected[0x25C9] = 2, expected[0x25CC] = 0x04, expected[0x25CD] = 10, expected[0x25CE] = 0xFF;
    EXPECT_EQ(BytesOf(d), expected);
    ASSERT_FALSE(d.SetItems(save::ItemStore::Bag, std::vector<save::ItemStack>(20, {0x14, 1})));
    EXPECT_EQ(d.Bytes()[0x25F2], 0xFF);  // a full list's end mark is the last byte
}

// Every byte from 0x4000 on is 0xFF, so the boxes read as unformatted.
TEST(SaveDocument, ABoxWrittenBeforeTheFirstBoxChangeGetsEveryBoxFormattedFirst) {
    Bytes bytes = fixture::SoundSave();
    bytes[0x284C] = 0x03;  // box 4 current, never changed boxes
    std::fill(bytes.begin() + 0x4000, bytes.end(), 0xFF);
    fixture::SealMainData(bytes);
    save::SaveDocument d = fixture::Loaded(bytes);
    EXPECT_FALSE(d.BoxesFormatted());
    ASSERT_FALSE(d.EditMember(MemberSlot::Box(8, 0), d.GetParty()[0]));
    EXPECT_TRUE(d.BoxesFormatted());
    EXPECT_EQ(d.CurrentBox(), 3);
    // Boxes 0 to 5 sit in the bank at 0x4000 and boxes 6 to 11 in the bank at 0x6000, each 0x462
    // bytes long. Box 8, for example, is at 0x6000 + 2 * 0x462 = 0x68C4. An empty box is a count
    // of 0 followed by 0xFF; box 8 holds one member, so its end mark moves one byte on.
    for (uint8_t box = 0; box < 12; ++box) {
        const size_t slot = (box < 6 ? 0x4000 : 0x6000) + 0x462 * (box % 6);
        EXPECT_EQ(d.Bytes()[slot], box == 8 ? 1 : 0) << int(box);
        EXPECT_EQ(d.Bytes()[slot + 1 + (box == 8 ? 1 : 0)], 0xFF) << int(box);
    }
    ASSERT_EQ(d.GetBox(8)->size(), 1u);
    EXPECT_EQ(d.GetBox(8)->at(0).record.species, 0x99);
    ASSERT_TRUE(d.Stamp());
    EXPECT_TRUE(save::FindingsOf(d.Bytes(), d.Layout(), d.GameEdition()).empty());
}

// Here box 0 is the current box, and the current box's count byte lives in the main data at
// 0x30C0. Writing to it formats no bank, so every byte from 0x4000 on stays 0xFF.
TEST(SaveDocument, TheCurrentBoxIsWrittenInTheMainDataWithoutFormatting) {
    Bytes bytes = fixture::SoundSave();
    bytes[0x284C] = 0x00;
    std::fill(bytes.begin() + 0x4000, bytes.end(), 0xFF);
    fixture::SealMainData(bytes);
    save::SaveDocument d = fixture::Loaded(bytes);
    ASSERT_FALSE(d.EditMember(MemberSlot::Box(0, 0), d.GetParty()[0]));
    EXPECT_FALSE(d.BoxesFormatted());
    EXPECT_EQ(d.Bytes()[0x30C0], 1);
    for (size_t i = 0x4000; i < d.Bytes().size(); ++i) ASSERT_EQ(d.Bytes()[i], 0xFF) << i;
}

// Both checksums are spoiled before the load. A box 7 edit followed by a stamp must keep them as
// they were, while the checksum bytes 0x7A4C to 0x7A52, in the 0x6000 bank that holds box 7, must
// match what SealBanks computes.
TEST(SaveDocument, AWriteStampsTheChecksumsOfWhatChangedAndNoOthers) {
    Bytes bytes = fixture::SoundSave();
    bytes[0x3523] ^= 0x11;  // a main checksum the game would refuse, left alone by a box edit
    bytes[0x5A4C] ^= 0x22;  // bank 2's, left alone too
    save::SaveDocument d = fixture::Loaded(bytes);
    ASSERT_FALSE(d.EditMember(MemberSlot::Box(7, 0), d.GetParty()[0]));
    ASSERT_TRUE(d.Stamp());
    EXPECT_EQ(d.Bytes()[0x3523], bytes[0x3523]);
    EXPECT_EQ(d.Bytes()[0x5A4C], bytes[0x5A4C]);
    Bytes sealed(d.Bytes().begin(), d.Bytes().end());
    fixture::SealBanks(sealed);
    for (size_t at = 0x7A4C; at <= 0x7A52; ++at) EXPECT_EQ(d.Bytes()[at], sealed[at]) << at;
}

// The stamp's options are given as a designated initializer. With stampParty set, the stamp also
// writes the party member's type byte, here from 0x00 back to 0x16.
TEST(SaveDocument, TheWindowsStampAlsoTypesThePartyAndAlwaysTheMainChecksum) {
    Bytes bytes = fixture::SoundSave();
    bytes[0x2F34 + 5] = 0x00;
    save::SaveDocument d = fixture::Loaded(bytes);
    ASSERT_TRUE(d.Stamp({.stampParty = true}));
    EXPECT_EQ(d.Bytes()[0x2F34 + 5], 0x16);
    EXPECT_TRUE(save::FindingsOf(d.Bytes(), d.Layout(), d.GameEdition()).empty());
}

// Party(1) is one past the end, so this edit adds a second member rather than replacing one.
TEST(SaveDocument, TheGamesPcMovesMembersBetweenThePartyAndABox) {
    Bytes bytes = fixture::SoundSave();
    save::SaveDocument d = fixture::Loaded(bytes);
    save::Member second = d.GetParty()[0];
    second.nickname = fixture::NameSlotOf("SECOND");
    ASSERT_FALSE(d.EditMember(MemberSlot::Party(1), second));
    // Level and experience both given, so both kept as given.
    second.record.level = 7;
    second.record.experience = 200;  // level 6 by experience
    ASSERT_FALSE(d.EditMember(MemberSlot::Party(1), second));

    ASSERT_FALSE(d.MoveMember(MemberSlot::Party(1), MemberSlot::Box(4, 0)));
    ASSERT_EQ(d.GetParty().size(), 1u);
    ASSERT_EQ(d.GetBox(4)->size(), 1u);
    // Boxing keeps the given level 7 as the box level, although the experience (200) gives level
    // 6.
    EXPECT_EQ(d.GetBox(4)->at(0).record.boxLevel, 7);
    EXPECT_EQ(d.MoveMember(MemberSlot::Party(0), MemberSlot::Box(4, 0)),
              (save::Refusal{"party.1", "", 0, 0, save::Reason::PartyKeepsOneMember}));

    ASSERT_FALSE(d.MoveMember(MemberSlot::Box(4, 0), MemberSlot::Party(1)));
    ASSERT_EQ(d.GetParty().size(), 2u);
    EXPECT_TRUE(d.GetBox(4)->empty());
    const save::PartyRecord back = d.GetParty()[1].record;
    // Withdrawing recomputes the level from experience, 6, and the stats from that level. The HP
    // of 23 is left above the new maximum of 21.
    EXPECT_EQ(back.level, 6);
    EXPECT_EQ((save::StatValues{back.maxHp, back.attack, back.defense, back.speed, back.special}),
              (save::StatValues{21, 10, 10, 10, 12}));
    EXPECT_EQ(back.currentHp, 23);  // the withdrawal leaves HP as it was in the box
    EXPECT_EQ(save::DecodeName(d.GetParty()[1].nickname.data()), "SECOND");
}

// PutBox fills box index 1 with 20 members, the limit that the BoxFull refusal reports as its
// most.
TEST(SaveDocument, AFullBoxAndAFullPartyAreRefused) {
    Bytes bytes = fixture::SoundSave();
    fixture::PutBox(bytes, 0x4462, 20);
    fixture::SealBanks(bytes);
    save::SaveDocument d = fixture::Loaded(bytes);
    ASSERT_FALSE(d.EditMember(MemberSlot::Party(1), d.GetParty()[0]));
    EXPECT_EQ(d.MoveMember(MemberSlot::Party(0), MemberSlot::Box(1, 0)),
              (save::Refusal{"boxes.2", "", 0, 20, save::Reason::BoxFull}));
    // Slots 2 to 5 each append a copy, filling the party to 6 before the withdrawal is refused.
    for (uint8_t i = 2; i < 6; ++i) ASSERT_FALSE(d.EditMember(MemberSlot::Party(i), d.GetParty()[0]));
    EXPECT_EQ(d.MoveMember(MemberSlot::Box(1, 0), MemberSlot::Party(0)),
              (save::Refusal{"party", "", 0, 6, save::Reason::PartyFull}));
}

// A 13604-byte file holds the current box 0, which lives in the main data, but none of the bank
// boxes. The refusal carries the file's length as its value.
TEST(SaveDocument, BoxesAFileIsTooShortToHoldAreAbsentAndCannotBeWritten) {
    const Bytes bytes = fixture::SoundSave(13604);
    save::SaveDocument d = fixture::Loaded(bytes);
    EXPECT_TRUE(d.GetBox(0));
    for (uint8_t box = 1; box < 12; ++box) EXPECT_FALSE(d.GetBox(box)) << int(box);
    EXPECT_EQ(d.EditMember(MemberSlot::Box(2, 0), d.GetParty()[0]),
              (save::Refusal{"boxes.3.1", "13604", 0, 0, save::Reason::FileTooShort}));
    EXPECT_EQ(BytesOf(d), bytes);
}

TEST(SaveDocument, AMemberPutInMarksItsSpeciesOwnedAndSeen) {
    Bytes bytes = fixture::SoundSave();
    save::SaveDocument d = fixture::Loaded(bytes);
    save::Member mew = d.GetParty()[0];
    mew.record.species = 0x15;
    mew.record.experience = 135;
    // Putting a member into the Day Care sets its owned bit (0x25A3) and its seen bit (0x25B6) in
    // the same flag byte. It also sets the Day Care's in-use byte at 0x2CF4, which releasing the
    // member clears.
    ASSERT_FALSE(d.EditMember(MemberSlot::Daycare(), mew));
    EXPECT_EQ(d.Bytes()[0x25A3 + 18] & 0x40, 0x40);
    EXPECT_EQ(d.Bytes()[0x25B6 + 18] & 0x40, 0x40);
    EXPECT_EQ(d.Bytes()[0x2CF4], 1);
    ASSERT_FALSE(d.ReleaseMember(MemberSlot::Daycare()));
    EXPECT_EQ(d.Bytes()[0x2CF4], 0);
}

}  // namespace

namespace {

// The fixture leaves two stale members in box 0's bank slot while box 0 is current. Writing box 0
// puts the members in the main data at 0x30C0 and resets the bank slot to a count of 0 and an end
// mark, so no finding is raised after the stamp.
TEST(SaveDocument, WritingTheCurrentBoxLeavesItsBankSlotEmptyAsTheGameKeepsIt) {
    Bytes bytes = fixture::SoundSave();
    fixture::PutBox(bytes, 0x4000, 2);  // box 1's slot, while box 1 is current
    save::SaveDocument d = fixture::Loaded(bytes);
    ASSERT_FALSE(d.EditMember(MemberSlot::Box(0, 0), d.GetParty()[0]));
    EXPECT_EQ(d.Bytes()[0x30C0], 1);
    EXPECT_EQ(d.Bytes()[0x4000], 0);
    EXPECT_EQ(d.Bytes()[0x4001], 0xFF);
    ASSERT_TRUE(d.Stamp());
    EXPECT_TRUE(save::FindingsOf(d.Bytes(), d.Layout(), d.GameEdition()).empty());
}

}  // namespace
