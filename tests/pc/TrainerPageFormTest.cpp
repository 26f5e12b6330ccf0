/*
 * Checks the Trainer page of the window against a sound save: its fields show the save's trainer
 * values, each control's edit becomes one undoable step that changes only the bytes kept for that
 * field, a rename can carry the player's own members along, and a name the game cannot take is
 * refused. Fields are looked up by key through the page's FieldOf, and each test opens its own
 * PcWithSave, so no edit reaches another test.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "pc/NoticeBar.h"
#include "pc/TrainerPage.h"
#include "tests/pc/PcWithSave.h"

namespace {

// qobject_cast gives null when the widget under key is not a T, so the caller's T must match the
// control the page builds for that key.
template <typename T>
T* Field(PcWithSave& pc, const char* key) {
    return qobject_cast<T*>(pc.window->Trainer()->FieldOf(QString::fromLatin1(key)));
}

TEST(TrainerPage, ShowsTheTrainerAsTheSaveHoldsIt) {
    PcWithSave pc(fixture::SoundSave());
    ASSERT_TRUE(pc.opened);
    EXPECT_EQ(Field<QLineEdit>(pc, "trainer.name")->text(), "ASH");
    EXPECT_EQ(Field<QLineEdit>(pc, "trainer.rival")->text(), "GARY");
    EXPECT_EQ(Field<QSpinBox>(pc, "trainer.id")->value(), 4660);
    EXPECT_EQ(Field<QSpinBox>(pc, "trainer.money")->value(), 3000);
    EXPECT_EQ(Field<QSpinBox>(pc, "trainer.coins")->value(), 50);
    EXPECT_EQ(Field<QSpinBox>(pc, "trainer.play_time")->value(), 12);
    EXPECT_EQ(Field<QComboBox>(pc, "trainer.options")->currentText(), "Medium");
    // The badges are found by their check box text rather than by a key.
    const auto boxes = pc.window->Trainer()->findChildren<QCheckBox*>();
    const auto boulder = std::find_if(boxes.begin(), boxes.end(), [](QCheckBox* b) { return b->text() == "BOULDERBADGE"; });
    const auto cascade = std::find_if(boxes.begin(), boxes.end(), [](QCheckBox* b) { return b->text() == "CASCADEBADGE"; });
    ASSERT_NE(boulder, boxes.end());
    ASSERT_NE(cascade, boxes.end());
    EXPECT_TRUE((*boulder)->isChecked());
    EXPECT_FALSE((*cascade)->isChecked());
}

// One parameter row: what names the case, edit drives the control as a user would, offset and
// bytes give the range checked afterwards, and undo is the Edit menu text expected.
struct TrainerEdit {
    const char* what;
    std::function<void(PcWithSave&)> edit;
    size_t offset;
    std::vector<uint8_t> bytes;  // what the save holds there afterwards, as the game keeps it
    const char* undo;
};

// A case reads as its field in the test's name and report.
void PrintTo(const TrainerEdit& e, std::ostream* out) { *out << e.what; }

class TrainerEdits : public testing::TestWithParam<TrainerEdit> {};

// Each control's edit is one step of the document: the bytes the game
// keeps for it, named in the Edit menu, and undone to the bytes before.
TEST_P(TrainerEdits, BecomeOneStepThatUndoGivesBack) {
    const TrainerEdit& c = GetParam();
    PcWithSave pc(fixture::SoundSave());
    c.edit(pc);
    const std::vector<uint8_t> after = pc.Bytes();
    // First only the edited range is compared; for money that is 0x25F3 to 0x25F5, which must read
    // 00 50 00 after setting 5000.
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + long(c.offset), after.begin() + long(c.offset + c.bytes.size())), c.bytes);
    std::vector<uint8_t> expected = pc.original;
    // Overlaying the expected bytes on the original gives a whole image, so the next check fails
    // if the edit touched any byte outside its field.
    std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + long(c.offset));
    EXPECT_TRUE(SameBytes(after, expected)) << "the edit changed more than its field";
    EXPECT_EQ(pc.UndoText(), QString::fromUtf8(c.undo));
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    // Redo after Undo must give back exactly the bytes the edit produced.
    pc.Redo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), after));
}

QCheckBox* Badge(PcWithSave& pc, const char* name) {
    for (QCheckBox* b : pc.window->Trainer()->findChildren<QCheckBox*>())
        if (b->text() == name) return b;
    return nullptr;
}

// Test names come from what, with spaces turned to underscores because GoogleTest parameter names
// take only letters, digits and underscores: "text speed" becomes text_speed.
INSTANTIATE_TEST_SUITE_P(
    Fields, TrainerEdits,
    testing::Values(
        TrainerEdit{"money", [](PcWithSave& pc) { Field<QSpinBox>(pc, "trainer.money")->setValue(5000); }, 0x25F3,
                    {0x00, 0x50, 0x00}, "&Undo: money 3000 → 5000"},
        TrainerEdit{"coins", [](PcWithSave& pc) { Field<QSpinBox>(pc, "trainer.coins")->setValue(9999); }, 0x2850,
                    {0x99, 0x99}, "&Undo: coins 50 → 9999"},
        TrainerEdit{"badge", [](PcWithSave& pc) { Badge(pc, "CASCADEBADGE")->click(); }, 0x2602, {0x03},
                    "&Undo: CASCADEBADGE ticked"},
        TrainerEdit{"hours", [](PcWithSave& pc) { Field<QSpinBox>(pc, "trainer.play_time")->setValue(200); }, 0x2CED,
                    {200}, "&Undo: hours played 12 → 200"},
        TrainerEdit{"text speed",
                    [](PcWithSave& pc) {
                        // Up moves the chooser one item earlier than the save's Medium, and the
                        // keypress goes through the focused chooser as a user edit; the expected
                        // result is 0x01 at 0x2601, named Fast.
                        QComboBox* speed = Field<QComboBox>(pc, "trainer.options");
                        speed->setFocus();
                        QTest::keyClick(speed, Qt::Key_Up);
                    },
                    0x2601, {0x01}, "&Undo: text speed: Fast"}),
    [](const testing::TestParamInfo<TrainerEdit>& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// selectAll makes the typed text replace the old name, and Return commits it as a single edit.
void Rename(PcWithSave& pc, const char* text) {
    QLineEdit* name = Field<QLineEdit>(pc, "trainer.name");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, text);
    QTest::keyClick(name, Qt::Key_Return);
}

// The player's own members (OT name and ID the player's) follow a new name,
// so the game still tells them as the player's; unticked, they stay.
TEST(TrainerPage, ARenameTakesTheOwnMembersAlongUnlessTheUserSaysNot) {
    // The bytes the save must hold for RED, compared both at the player's name (0x2598) and at the
    // own member's OT name (0x303C).
    const std::vector<uint8_t> red = {0x91, 0x84, 0x83, 0x50};
    // Each pass opens a fresh window, so the unticked run does not start from the ticked run's
    // rename.
    for (const bool along : {true, false}) {
        PcWithSave pc(fixture::SoundSave());
        QCheckBox* carry = nullptr;
        for (QCheckBox* b : pc.window->Trainer()->findChildren<QCheckBox*>())
            if (b->accessibleName() == "Take own members along") carry = b;
        ASSERT_NE(carry, nullptr);
        // Carrying the members along is ticked by default, and a click is needed only to leave
        // them.
        EXPECT_TRUE(carry->isChecked());
        if (!along) carry->click();
        Rename(pc, "RED");
        const std::vector<uint8_t> after = pc.Bytes();
        EXPECT_EQ(std::vector<uint8_t>(after.begin() + 0x2598, after.begin() + 0x259C), red);
        const std::vector<uint8_t> ot(after.begin() + 0x303C, after.begin() + 0x3040);
        EXPECT_EQ(ot == red, along);
        EXPECT_EQ(pc.UndoText(), along ? "&Undo: player's name ASH → RED, with 1 own member" : "&Undo: player's name ASH → RED");
        pc.Undo();
        EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    }
}

// An eleven-letter name is refused: the bytes and the undo stack stay untouched, the notice quotes
// the text typed, and the field returns to ASH.
TEST(TrainerPage, ANameTheGameCannotTakeIsRefusedInWordsAndChangesNothing) {
    PcWithSave pc(fixture::SoundSave());
    QLineEdit* name = Field<QLineEdit>(pc, "trainer.name");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "TOOLONGNAME");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    EXPECT_FALSE(pc.window->UndoAction()->isEnabled());
    EXPECT_TRUE(pc.window->Notice()->Text().contains("TOOLONGNAME")) << pc.window->Notice()->Text().toStdString();
    EXPECT_EQ(name->text(), "ASH");
}

}  // namespace
