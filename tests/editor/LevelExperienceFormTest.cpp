#include <gtest/gtest.h>

#include "save/BigEndian.h"
#include "support/EditorWithSave.h"

namespace {

// PIKACHU grows medium fast: level n needs n^3 experience.
fixture::Member LevelFivePikachu() {
    fixture::Member m;
    m.species = 84;
    m.level = 5;
    m.experience = 125;
    return m;
}

class LevelExperience : public EditorWithSave {
protected:
    void SetUp() override {
        EditorWithSave::SetUp();
        LoadParty({LevelFivePikachu(), LevelFivePikachu()});
    }
};

TEST_F(LevelExperience, LeavingTheLevelEditShowsTheExperienceOfThatLevel) {
    f->Edit1->SetText("42");
    form::Leave(f->Edit1);
    EXPECT_EQ(f->Edit8->Text(), "74088");
    // Typing another level afterwards moves the experience along again.
    f->Edit1->SetText("10");
    form::Leave(f->Edit1);
    EXPECT_EQ(f->Edit8->Text(), "1000");
    form::Pick(f->ComboBox1, 1);
    EXPECT_EQ(Record(0)[save::record::kLevel], 10);
    EXPECT_EQ(save::Read24(Record(0) + save::record::kExperience), 1000u);
}

TEST_F(LevelExperience, LeavingTheExperienceEditShowsItsLevel) {
    f->Edit8->SetText("124999");
    form::Leave(f->Edit8);
    EXPECT_EQ(f->Edit1->Text(), "49");
    EXPECT_EQ(f->pmsg->Caption(), "");
}

// Without leaving the edit, the commit makes them agree all the same, and the
// member shows it the next time it is shown.
TEST_F(LevelExperience, TheCommitMakesThemAgreeWhenNoEditWasLeft) {
    f->Edit1->SetText("42");
    form::Pick(f->ComboBox1, 1);
    form::Pick(f->ComboBox1, 0);
    EXPECT_EQ(f->Edit1->Text(), "42");
    EXPECT_EQ(f->Edit8->Text(), "74088");
}

}  // namespace
