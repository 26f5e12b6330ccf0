/*
 * Tests that editing a chosen member on the member page writes the right bytes into the save image
 * and records one undoable step. Each test opens a PcWithSave on a fixture, picks a slot through
 * the window's Choice, and reaches the widget for a field key through FieldOf. It then sets a
 * value or types into the widget and reads the image back through Bytes. The checks are the raw
 * bytes near kFirstRecord, the undo menu text, and that Undo restores the original image.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "pc/MemberPage.h"
#include "pc/NoticeBar.h"
#include "pc/SlotButton.h"
#include "tests/pc/PcWithSave.h"

namespace {

using save::MemberSlot;

// Base offset in the save image of Party(0)'s record; the tests add field offsets to it, such as
// +33 for level and +29 for the first move's PP.
constexpr size_t kFirstRecord = 0x2F34;

// Reads n bytes from at as one big-endian number, so bytes 00 03 CD with n = 3 give 0x3CD = 973.
// The range at to at + n must lie within b.
uint32_t Big(const std::vector<uint8_t>& b, size_t at, size_t n) {
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) v = v << 8 | b[at + i];
    return v;
}

TEST(MemberPage, ShowsTheChosenMember) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Choice().Choose(MemberSlot::Party(1));
    pc::MemberPage* page = pc.window->Member();
    EXPECT_EQ(qobject_cast<QLineEdit*>(page->FieldOf("nickname"))->text(), "IVY");
    EXPECT_EQ(qobject_cast<QLineEdit*>(page->FieldOf("ot_name"))->text(), "ASH");
    EXPECT_EQ(qobject_cast<QSpinBox*>(page->FieldOf("level"))->value(), 5);
    EXPECT_EQ(qobject_cast<QSpinBox*>(page->FieldOf("exp"))->value(), 135);
    EXPECT_EQ(qobject_cast<QComboBox*>(page->FieldOf("moves.1"))->currentText(), "TACKLE");
    // The third move slot of this member holds no move, and the combo shows that as "—".
    EXPECT_EQ(qobject_cast<QComboBox*>(page->FieldOf("moves.3"))->currentText(), "—");
    EXPECT_EQ(qobject_cast<QComboBox*>(page->FieldOf("species"))->currentText(), "BULBASAUR");
}

// A level typed in takes the least experience of that level along, as the
// game's level-up keeps them; the stats follow by the formula.
TEST(MemberPage, ALevelTypedInBringsItsExperienceAndStatsAsOneStep) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Choice().Choose(MemberSlot::Party(0));
    auto* level = qobject_cast<QSpinBox*>(pc.window->Member()->FieldOf("level"));
    // Setting the spin box value directly commits the edit at once, without any typing or Return.
    level->setValue(12);
    const std::vector<uint8_t> after = pc.Bytes();
    EXPECT_EQ(after[kFirstRecord + 33], 12);
    EXPECT_EQ(Big(after, kFirstRecord + 14, 3), 973u);  // medium slow: 6/5·12³ − 15·12² + 100·12 − 140
    // Integer division drops the fraction: 45·2·12 = 1080, and 1080/100 = 10, so 10 + 12 + 10 =
    // 32.
    EXPECT_EQ(Big(after, kFirstRecord + 34, 2), 32u);   // max HP: 45·2·12/100 + 12 + 10 with DVs and stat exp. 0
    EXPECT_EQ(pc.UndoText(), "&Undo: level of BULBA 5 → 12");
    // One Undo restoring every byte shows that level, experience and stats were written as a
    // single step.
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    EXPECT_EQ(level->value(), 5);
}

TEST(MemberPage, AMoveChosenByNameComesWithItsFullPp) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Choice().Choose(MemberSlot::Party(0));
    auto* move = qobject_cast<QComboBox*>(pc.window->Member()->FieldOf("moves.3"));
    // Focus and select all come first, so the typed name replaces the combo's text instead of
    // adding to it.
    move->setFocus();
    move->lineEdit()->selectAll();
    QTest::keyClicks(move->lineEdit(), "SURF");
    QTest::keyClick(move->lineEdit(), Qt::Key_Return);
    const std::vector<uint8_t> after = pc.Bytes();
    // Move slots count from 1, so moves.3 is index 2 past the move list at +8 and the PP list at
    // +29.
    EXPECT_EQ(after[kFirstRecord + 8 + 2], 57);   // SURF
    EXPECT_EQ(after[kFirstRecord + 29 + 2], 15);  // its PP
    EXPECT_EQ(pc.UndoText(), "&Undo: move 3 of BULBA — → SURF");
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// PP Ups typed in add to the PP left what they add to the most, as the
// game's PP UP does: a fifth of the move's base PP each, at most 7.
TEST(MemberPage, PpUpsTypedInAddTheirBonusToThePpLeft) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Choice().Choose(MemberSlot::Party(0));
    pc::MemberPage* page = pc.window->Member();
    auto* tacklePp = qobject_cast<QSpinBox*>(page->FieldOf("moves.1.pp"));
    tacklePp->setValue(10);
    qobject_cast<QSpinBox*>(page->FieldOf("moves.1.pp_ups"))->setValue(3);
    // The top two bits hold the PP Ups and the low six bits the PP left, so 3 << 6 = 0xC0 sits
    // beside 31.
    EXPECT_EQ(pc.Bytes()[kFirstRecord + 29], 0xC0 | 31);  // TACKLE: 10 of 35, then 31 of 35 + 3 × 7
    EXPECT_EQ(tacklePp->value(), 31);
    qobject_cast<QSpinBox*>(page->FieldOf("moves.2.pp_ups"))->setValue(2);
    // Here 2 << 6 = 0x80, and GROWL's PP left rises from 40 to 54.
    EXPECT_EQ(pc.Bytes()[kFirstRecord + 30], 0x80 | 54);  // GROWL: 40 + 2 × 7
    EXPECT_EQ(qobject_cast<QSpinBox*>(page->FieldOf("moves.2.pp"))->value(), 54);
}

// The game never teaches a move twice: the window says which move and both
// slots, and changes nothing.
TEST(MemberPage, AMoveTheMemberKnowsIsRefusedNamingBothSlots) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Choice().Choose(MemberSlot::Party(0));
    auto* move = qobject_cast<QComboBox*>(pc.window->Member()->FieldOf("moves.3"));
    move->setFocus();
    move->lineEdit()->selectAll();
    QTest::keyClicks(move->lineEdit(), "GROWL");
    QTest::keyClick(move->lineEdit(), Qt::Key_Return);
    // The refused move leaves every byte of the image as it was loaded.
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    EXPECT_EQ(pc.window->Notice()->Text(),
              "Not changed: GROWL is already move 2 of this member (party.1.moves.3): the game never teaches a move twice.");
}

TEST(MemberPage, ANicknameEditPutsItsGameText) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Choice().Choose(MemberSlot::Party(2));
    auto* nickname = qobject_cast<QLineEdit*>(pc.window->Member()->FieldOf("nickname"));
    nickname->setFocus();
    nickname->selectAll();
    QTest::keyClicks(nickname, "SPARKY");
    QTest::keyClick(nickname, Qt::Key_Return);
    const std::vector<uint8_t> after = pc.Bytes();
    const std::vector<uint8_t> sparky = {0x92, 0x8F, 0x80, 0x91, 0x8A, 0x98, 0x50};
    // The name is compared as seven raw bytes starting 22 bytes into the record at 0x307E.
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + 0x307E + 22, after.begin() + 0x307E + 29), sparky);
    // The member is named by its nickname before the edit, so VENUS appears once as the name and
    // once as the old value.
    EXPECT_EQ(pc.UndoText(), "&Undo: nickname of VENUS VENUS → SPARKY");
}

// A box member keeps its level in the box record's own byte.
TEST(MemberPage, ABoxMembersLevelIsItsBoxLevel) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Choice().Choose(MemberSlot::Box(1, 0));
    auto* level = qobject_cast<QSpinBox*>(pc.window->Member()->FieldOf("level"));
    EXPECT_EQ(level->value(), 5);
    level->setValue(20);
    // A box member's level sits 3 bytes into its record, which starts 0x16 bytes past 0x4462.
    EXPECT_EQ(pc.Bytes()[0x4462 + 0x16 + 3], 20);
    EXPECT_EQ(pc.UndoText(), "&Undo: level of BULBA 5 → 20");
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

TEST(MemberPage, AnEmptySlotShowsNothingToEdit) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Choice().Choose(MemberSlot::Daycare());
    // The daycare slot is empty in this fixture, so its level field is present but disabled.
    EXPECT_FALSE(pc.window->Member()->FieldOf("level")->isEnabled());
}

}  // namespace
