/*
 * Checks, through Qt's test calls for keys and focus, how the edit, combo box and button wrappers
 * behave toward a user: the edit's length limit and eight-bit text, a combo box change event that
 * fires only for the user's own picks, focus coming back to a control that one handler switches
 * off and on, and buttons pressed once by Space or Enter when the key is let go. Each test builds
 * its own window and controls, so no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <ostream>

#include "support/FormDriver.h"
#include "ui/TButton.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"

namespace {

TEST(TEditLimit, StopsTypingButKeepsTextSetFromCode) {
    QWidget window;
    TEdit edit(&window);
    edit.SetMaxLength(3);
    // Typing stops at the limit of three, so of "12345" only "123" lands.
    QTest::keyClicks(edit.Widget(), "12345");
    EXPECT_EQ(edit.Text(), "123");
    // Text set from code may run past the limit.
    edit.SetText("1000");
    EXPECT_EQ(edit.Text(), "1000");
    // Text already over the limit takes no typed key, yet Backspace, which shortens it, still
    // works.
    QTest::keyClicks(edit.Widget(), "7");
    EXPECT_EQ(edit.Text(), "1000");
    QTest::keyClick(edit.Widget(), Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "100");
}

// Qt lets every key through once an edit holds text over its limit that
// the user did not type; an undo brings back the text set from code.
TEST(TEditLimit, HoldsAfterAnUndoBringsBackTextSetFromCode) {
    QWidget window;
    TEdit edit(&window);
    edit.SetMaxLength(3);
    edit.SetText("1000");
    auto* line = static_cast<QLineEdit*>(edit.Widget());
    line->setCursorPosition(4);
    // Backspace at the end leaves "100", and Ctrl+Z then brings back "1000", which is over the
    // limit again.
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(edit.Text(), "1000");
    // Both digits must still be refused after the undo.
    QTest::keyClicks(line, "99");
    EXPECT_EQ(edit.Text(), "1000");
}

TEST(TEditText, ACharacterBeyondTheBasicPlaneIsOneCharacter) {
    QWidget window;
    TEdit edit(&window);
    // The text is set on the QLineEdit directly, past TEdit, so that a surrogate pair reaches the
    // edit as typed text would.
    static_cast<QLineEdit*>(edit.Widget())->setText(QString::fromUtf8("a\U0001F600b"));
    // The pair reads back as one marker byte, not two.
    EXPECT_EQ(edit.Text(), "a\x7F" "b");
}

TEST(TEditText, KeepsEightBitCharactersAndMarksWiderOnes) {
    QWidget window;
    TEdit edit(&window);
    // An eight-bit byte survives the round trip; the euro sign, which is wider, comes back as the
    // marker.
    edit.SetText("Ab\xE9");
    EXPECT_EQ(edit.Text(), "Ab\xE9");
    static_cast<QLineEdit*>(edit.Widget())->setText(QString::fromUtf8("x\u20ACy"));
    EXPECT_EQ(edit.Text(), "x\x7Fy");
}

class ComboEvents : public testing::Test {
protected:
    void SetUp() override {
        for (const char* item : {"ONE", "TWO", "THREE"}) combo.Add(item);
        // Each call is counted, and the sender must be the combo box itself.
        combo.OnChange = [this](TObject* sender) {
            ++changes;
            EXPECT_EQ(sender, &combo);
        };
    }
    QWidget window;
    TComboBox combo{&window};
    int changes = 0;
};

TEST_F(ComboEvents, AddingItemsSelectsNothing) { EXPECT_EQ(combo.ItemIndex(), -1); }

TEST_F(ComboEvents, SelectingFromCodeFiresNothing) {
    // Setting an index, clearing it to -1 and emptying the list are all done from code, so the
    // count must stay at zero.
    combo.SetItemIndex(2);
    combo.SetItemIndex(-1);
    combo.Clear();
    EXPECT_EQ(changes, 0);
}

TEST_F(ComboEvents, PickingWithTheKeyboardFires) {
    combo.SetItemIndex(0);
    // The Down arrow moves the selection from item 0 to item 1 as the user's own pick.
    QTest::keyClick(combo.Widget(), Qt::Key_Down);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ComboEvents, PickingTheSelectedItemAgainFires) {
    form::Pick(&combo, 1);
    // The second pick leaves the index as it was, yet it must still count as a change.
    form::Pick(&combo, 1);
    EXPECT_EQ(changes, 2);
}

TEST(ComboKind, UserCannotType) {
    QWidget window;
    TComboBox combo(&window);
    EXPECT_FALSE(static_cast<QComboBox*>(combo.Widget())->isEditable());
}

// A control switched off and on by one handler takes back the focus it had.
class FocusBack : public testing::Test {
protected:
    void SetUp() override {
        // Showing and activating the window lets setFocus take effect, and processEvents delivers
        // the focus change before it is checked.
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        first.Widget()->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(first.Widget()->hasFocus());
    }
    QWidget window;
    TEdit first{&window};
    TEdit second{&window};
};

TEST_F(FocusBack, TakesItBackWhenEnabledAgain) {
    first.SetEnabled(false);
    // Switching the control off drops its focus; switching it on must bring the focus back with no
    // click.
    EXPECT_FALSE(first.Widget()->hasFocus());
    first.SetEnabled(true);
    EXPECT_TRUE(first.Widget()->hasFocus());
}

// A click on a window that is not active yet is handled before the window
// system's activation arrives, which then focuses whatever control the
// window holds the focus on.
TEST_F(FocusBack, TakesItBackAlsoInAWindowNotActiveYet) {
    QApplication::setActiveWindow(nullptr);
    // The control is switched off and on while no window is active, and only then is the window
    // activated.
    first.SetEnabled(false);
    first.SetEnabled(true);
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(first.Widget()->hasFocus());
    EXPECT_FALSE(second.Widget()->hasFocus());
}

TEST_F(FocusBack, LeavesItWhereTheUserMovedItMeanwhile) {
    first.SetEnabled(false);
    // A focusable widget takes the focus while first is switched off, and switching first back on
    // must leave the focus there.
    QWidget elsewhere(&window);
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    elsewhere.show();
    elsewhere.setFocus();
    first.SetEnabled(true);
    EXPECT_TRUE(elsewhere.hasFocus());
}

// Space and Enter, of either key, press the button that has the focus: once,
// when the key is let go, however long it is held.
struct PressKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Lets gtest print the parameter by its name instead of its raw bytes.
void PrintTo(const PressKey& key, std::ostream* out) { *out << key.name; }

class ButtonByKey : public testing::TestWithParam<PressKey> {};

TEST_P(ButtonByKey, PressesTheFocusedButtonOnceWhenLetGo) {
    const PressKey key = GetParam();
    QWidget window;
    TButton button(&window);
    int presses = 0;
    button.OnClick = [&](TObject*) { ++presses; };
    window.show();
    QApplication::setActiveWindow(&window);
    button.Widget()->setFocus();
    ASSERT_TRUE(button.Widget()->hasFocus());

    QTest::keyPress(button.Widget(), key.key, key.modifiers);
    // Three release and press pairs flagged as auto-repeat stand in for the key being held down.
    for (int repeat = 0; repeat < 3; ++repeat)
        for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent held(type, key.key, key.modifiers, QString(), true);
            QApplication::sendEvent(button.Widget(), &held);
        }
    EXPECT_EQ(presses, 0);
    // Only the real release presses the button.
    QTest::keyRelease(button.Widget(), key.key, key.modifiers);
    EXPECT_EQ(presses, 1);
}

INSTANTIATE_TEST_SUITE_P(SpaceAndBothEnters, ButtonByKey,
                         testing::Values(PressKey{"Space", Qt::Key_Space, Qt::NoModifier},
                                         PressKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                         PressKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonByKey, EnterInAnEditPressesNoButton) {
    QWidget window;
    TEdit edit(&window);
    TButton button(&window);
    int presses = 0;
    button.OnClick = [&](TObject*) { ++presses; };
    window.show();
    QApplication::setActiveWindow(&window);
    edit.Widget()->setFocus();
    // Return typed in a focused edit goes to the edit and must not press the button beside it.
    QTest::keyClick(edit.Widget(), Qt::Key_Return);
    EXPECT_EQ(presses, 0);
}

}  // namespace
