#include <gtest/gtest.h>

#include "save/BigEndian.h"
#include "support/EditorWithSave.h"

namespace {

class CommitMember : public EditorWithSave {
protected:
    void SetUp() override {
        EditorWithSave::SetUp();
        LoadParty({fixture::Member(), fixture::Member()});
    }
    // Valid entries in every control.
    void EnterValid() {
        f->Edit1->SetText("50");
        f->Edit2->SetText("300");
        f->Edit3->SetText("301");
        f->Edit4->SetText("302");
        f->Edit5->SetText("303");
        f->Edit6->SetText("304");
        f->Edit7->SetText("65535");
        f->Edit8->SetText("100000");
        f->Edit9->SetText("Ivy");
        f->Edit10->SetText("RED");
    }
};

TEST_F(CommitMember, AcceptedEntriesLandInTheRecordBigEndian) {
    EnterValid();
    f->ComboBox2->SetItemIndex(f->speciesRowOfNumber[6]);  // CHARIZARD
    f->ComboBox3->SetItemIndex(f->moveRowOfNumber[53]);
    f->ComboBox4->SetItemIndex(0);
    EXPECT_FALSE(f->CommitMember(0));
    const uint8_t* r = Record(0);
    EXPECT_EQ(r[save::record::kLevel], 50);
    EXPECT_EQ(r[34], 0x01);
    EXPECT_EQ(r[35], 0x2C);
    EXPECT_EQ(r[1], 0x01);
    EXPECT_EQ(r[2], 0x2C);
    EXPECT_EQ(save::Read16(r + save::record::kSpecial), 304u);
    EXPECT_EQ(save::Read16(r + save::record::kOtId), 65535u);
    EXPECT_EQ(r[14], 0x01);
    EXPECT_EQ(r[15], 0x86);
    EXPECT_EQ(r[16], 0xA0);
    EXPECT_EQ(r[save::record::kSpecies], 180);
    EXPECT_EQ(f->saveImage[save::kInternational.PartySpeciesAt(0)], 180);
    EXPECT_EQ(r[8], 53);
    EXPECT_EQ(r[9], 0);
    EXPECT_EQ(f->ComboBox1->Item(0), "CHARIZARD  #006");  // the party chooser follows the species
    EXPECT_EQ(f->ComboBox1->ItemIndex(), 0);
}

// Which entry is refused, and in what order, is the model's; the window shows
// each refusal's sentence and keeps the entry for correction.
TEST_F(CommitMember, EachRefusalShowsItsSentenceAndKeepsTheEntry) {
    struct Case { TEdit* TForm1::*edit; const char* bad; const char* message; } cases[] = {
        {&TForm1::Edit1, "101", "Level musi byt v rozsahu 1-100 !"},
        {&TForm1::Edit2, "1000", "Energie musi byt v rozsahu 1-999 !"},
        {&TForm1::Edit3, "0", "Attack musi byt v rozsahu 1-999 !"},
        {&TForm1::Edit4, "-5", "Defense musi byt v rozsahu 4-999 !"},
        {&TForm1::Edit5, "abc", "Speed musi byt v rozsahu 1-999 !"},
        {&TForm1::Edit6, "1000", "Special musi byt v rozsahu 4-999 !"},
        {&TForm1::Edit7, "-1", "OT ID musi byt v rozsahu 0-65535 !"},
        {&TForm1::Edit8, "0", "Exp.Points musi byt v rozsahu 1-16777215 !"},
        {&TForm1::Edit9, "", "Jmeno musi byt dlouhe 1-10 znaku !"},
        {&TForm1::Edit10, "", "Jmeno OT musi byt dlouhe 1-10 znaku !"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.message);
        EnterValid();
        (f.get()->*c.edit)->SetText(c.bad);
        EXPECT_TRUE(f->CommitMember(0));
        EXPECT_EQ(f->pmsg->Caption(), c.message);
        EXPECT_EQ((f.get()->*c.edit)->Text(), c.bad);
    }
    EnterValid();
    EXPECT_FALSE(f->CommitMember(0));
    EXPECT_EQ(f->pmsg->Caption(), "");
}

TEST_F(CommitMember, TheSpeciesPickedInDexOrderIsTheOneStored) {
    EnterValid();
    form::Toggle(f->CheckBox2);
    f->ComboBox2->SetItemIndex(150);  // MEW, last in dex order
    EXPECT_FALSE(f->CommitMember(1));
    EXPECT_EQ(Record(1)[save::record::kSpecies], 21);
    EXPECT_EQ(f->saveImage[save::kInternational.PartySpeciesAt(1)], 21);
}

// A commit packs the moves; the choosers follow, so that the next commit
// sees no move changed and leaves each PP, PP Ups included, as it is.
TEST_F(CommitMember, MovesShownPackedAfterACommitKeepTheirPpAtTheNext) {
    f->ComboBox3->SetItemIndex(0);  // TACKLE taken out of the first slot
    form::Click(f->Button2);
    ASSERT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(f->ComboBox3->Item(f->ComboBox3->ItemIndex()), "GROWL        #045");
    EXPECT_EQ(f->ComboBox4->ItemIndex(), 0);
    const uint8_t growlPp = Record(0)[save::record::kPp];
    EXPECT_EQ(growlPp, loaded[save::kInternational.PartyRecordAt(0) + save::record::kPp + 1]);
    form::Click(f->Button2);
    EXPECT_EQ(Record(0)[save::record::kMoves], 45);
    EXPECT_EQ(Record(0)[save::record::kPp], growlPp);
}

}  // namespace
