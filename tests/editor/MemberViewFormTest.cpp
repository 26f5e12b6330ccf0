/*
 * Tests how the editor shows and commits a party member, using the EditorWithSave fixture's
 * LoadParty, Load and Record. Values are shown as stored without range checks, names are decoded
 * from game codes, and a switch commits the member shown before showing the one picked. A refused
 * entry keeps the user on the member, while entries accepted before the refusal stay written;
 * re-picking the same member commits and normalises its edits.
 */
#include <gtest/gtest.h>

#include "save/BigEndian.h"
#include "support/EditorWithSave.h"

namespace {

class MemberView : public EditorWithSave {};

TEST_F(MemberView, ShowsStoredValuesUnjudged) {
    // OutOfRange stores values no edit accepts, so this shows the display does no judging: level
    // 0, HP 1000.
    LoadParty({fixture::Member(), fixture::OutOfRange()});
    form::Pick(f->ComboBox1, 1);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(f->currentMember, 1);
    EXPECT_EQ(f->Edit1->Text(), "0");
    EXPECT_EQ(f->Edit2->Text(), "1000");  // longer than the edit lets anyone type
    EXPECT_EQ(f->Edit3->Text(), "65535");
    EXPECT_EQ(f->Edit8->Text(), "65536");
    EXPECT_EQ(f->Edit7->Text(), "4660");
    EXPECT_EQ(f->Edit9->Text(), "ABCDEFGHIJ");
    EXPECT_EQ(f->Edit10->Text(), "");
    EXPECT_EQ(f->ComboBox2->Item(f->ComboBox2->ItemIndex()), "PIKACHU    #025");
    EXPECT_EQ(f->ComboBox3->Item(f->ComboBox3->ItemIndex()), "SUPER FANG   #162");
    EXPECT_EQ(f->ComboBox4->Item(f->ComboBox4->ItemIndex()), "STRUGGLE     #165");
    EXPECT_EQ(f->ComboBox5->ItemIndex(), 0);
    EXPECT_EQ(f->ComboBox6->ItemIndex(), 0);
}

TEST_F(MemberView, NameOfTenCodesIgnoresSlotByteTen) {
    auto image = fixture::MakeSave({fixture::Member()});
    uint8_t* nick = &image[save::kInternational.PartyNicknameAt(0)];
    // Codes 0x80 to 0x89 show as A to J; byte 10 of the slot, set here to 0x81, adds nothing to a
    // name of ten codes.
    for (int i = 0; i < 10; ++i) nick[i] = uint8_t(0x80 + i);
    nick[10] = 0x81;
    uint8_t* ot = &image[save::kInternational.PartyOtNameAt(0)];
    ot[0] = 0x00;  // only the terminator ends a name
    // 0x00 shows as "_"; 0x50 ends the OT name after it.
    ot[1] = 0x50;
    Load(image);
    EXPECT_EQ(f->Edit9->Text(), "ABCDEFGHIJ");
    EXPECT_EQ(f->Edit10->Text(), "_");
}

TEST_F(MemberView, SwitchCommitsTheMemberShownThenShowsThePicked) {
    LoadParty({fixture::Member(), fixture::OutOfRange()});
    f->Edit1->SetText("42");
    f->Edit9->SetText("Ivy");
    // The switch commits member 0 before showing member 1, so level 42 reaches record 0 and the
    // nickname is kept.
    form::Pick(f->ComboBox1, 1);
    EXPECT_EQ(Record(0)[save::record::kLevel], 42);
    EXPECT_EQ(f->Edit9->Text(), "ABCDEFGHIJ");
    f->Edit1->SetText("9");
    f->Edit2->SetText("30");
    f->Edit3->SetText("31");
    f->Edit10->SetText("RED");
    // Switching back commits member 1's new entries, then shows member 0's committed values.
    form::Pick(f->ComboBox1, 0);
    EXPECT_EQ(f->Edit1->Text(), "42");
    EXPECT_EQ(f->Edit9->Text(), "Ivy");
    EXPECT_EQ(Record(1)[save::record::kLevel], 9);
}

TEST_F(MemberView, RefusedEntryKeepsTheUserOnTheMember) {
    LoadParty({fixture::Member(), fixture::OutOfRange()});
    form::Pick(f->ComboBox1, 1);
    f->Edit9->SetText("KEPT");
    // Level 0 is refused, so the chooser returns to 1 and the typed nickname stays in its edit.
    form::Pick(f->ComboBox1, 0);
    EXPECT_EQ(f->pmsg->Caption(), "Level musi byt v rozsahu 1-100 !");
    EXPECT_EQ(f->ComboBox1->ItemIndex(), 1);
    EXPECT_EQ(f->currentMember, 1);
    EXPECT_EQ(f->Edit1->Text(), "0");
    EXPECT_EQ(f->Edit9->Text(), "KEPT");
    f->Edit1->SetText("12");
    // Level 12 passes and is written, then HP 1000 is refused; the refusal does not undo the
    // level.
    form::Pick(f->ComboBox1, 0);
    EXPECT_EQ(f->pmsg->Caption(), "Energie musi byt v rozsahu 1-999 !");
    EXPECT_EQ(f->ComboBox1->ItemIndex(), 1);
    EXPECT_EQ(Record(1)[save::record::kLevel], 12);  // accepted before the refusal: stays written
}

TEST_F(MemberView, PickingTheMemberShownNormalisesItsEntries) {
    fixture::Member m;
    m.currentHp = 3;
    m.maxHp = 40;
    LoadParty({m});
    f->Edit1->SetText("007");
    f->Edit3->SetText(" 25");
    f->Edit4->SetText("12ab");
    // Picking the member shown commits its entries and shows them again: "007" becomes 7, " 25"
    // becomes 25, "12ab" becomes 12.
    form::Pick(f->ComboBox1, 0);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(f->Edit1->Text(), "7");
    EXPECT_EQ(f->Edit3->Text(), "25");
    EXPECT_EQ(f->Edit4->Text(), "12");
    // After the commit, current HP reads 40, the max HP, not the 3 stored before.
    EXPECT_EQ(save::Read16(Record(0) + save::record::kCurrentHp), 40u);
}

TEST_F(MemberView, UnknownMoveNumberIsStoredAsNoMoveByTheNextCommit) {
    LoadParty({fixture::Member(), fixture::OutOfRange()});
    form::Pick(f->ComboBox1, 1);
    // These entries replace the out-of-range ones so that the commit goes through.
    f->Edit1->SetText("50");
    f->Edit2->SetText("100");
    f->Edit3->SetText("100");
    f->Edit10->SetText("RED");
    form::Pick(f->ComboBox1, 1);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(Record(1)[save::record::kMoves + 0], 162);
    EXPECT_EQ(Record(1)[save::record::kMoves + 1], 165);
    // The unknown move, shown as row zero, is written as 0; moves 162 and 165 are kept.
    EXPECT_EQ(Record(1)[save::record::kMoves + 2], 0);
}

TEST_F(MemberView, SpeciesByteWithoutADexNumberSelectsNothingAndCommitKeepsIt) {
    auto image = fixture::MakeSave({fixture::Member(), fixture::Member()});
    // Only the record's byte is cleared; the party list still holds the species the fixture gave
    // it.
    image[save::kInternational.PartyRecordAt(1) + save::record::kSpecies] = 0;  // the load checks only the party list
    Load(image);
    form::Pick(f->ComboBox1, 1);
    EXPECT_EQ(f->ComboBox2->ItemIndex(), -1);
    EXPECT_TRUE(f->CheckBox2->Enabled());
    // Rebuilding the species box keeps the empty selection.
    form::Toggle(f->CheckBox2);
    EXPECT_EQ(f->ComboBox2->ItemIndex(), -1);
    form::Pick(f->ComboBox1, 1);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(Record(1)[save::record::kSpecies], 0);
    // The commit leaves a species it cannot show untouched, both in the record and in the party
    // list.
    EXPECT_EQ(f->saveImage[save::kInternational.PartySpeciesAt(1)], 153);
}

}  // namespace
