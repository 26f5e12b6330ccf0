// Keys go where the user put the focus, also through handlers that switch
// the focused control off and on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "support/EditorWithSave.h"

namespace {

class Focus : public EditorWithSave {
protected:
    void SetUp() override {
        EditorWithSave::SetUp();
        LoadParty({fixture::Member(), fixture::Member()});
        f->Show();
        f->Window()->activateWindow();
        QApplication::setActiveWindow(f->Window());
        QApplication::processEvents();
    }
    void FocusOn(TControl* control) {
        control->Widget()->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(control->Widget()->hasFocus());
    }
    QWidget* Focused() const { return QApplication::focusWidget(); }
};

TEST_F(Focus, SpaceOnTheOrderCheckBoxLeavesTheNextKeyOnIt) {
    FocusOn(f->CheckBox2);
    QTest::keyClick(f->CheckBox2->Widget(), Qt::Key_Space);
    ASSERT_FALSE(f->CheckBox2->Checked());
    EXPECT_EQ(Focused(), f->CheckBox2->Widget());
    QTest::keyClicks(Focused(), "x");
    EXPECT_EQ(f->Edit10->Text(), "ASH");
    QTest::keyClick(Focused(), Qt::Key_Space);
    EXPECT_TRUE(f->CheckBox2->Checked());
}

TEST_F(Focus, ImportAndExportLeaveItOnTheButtonPressed) {
    dialogs.Answer(folder.PathOf("team"));
    FocusOn(f->Button4);
    QTest::keyClick(f->Button4->Widget(), Qt::Key_Space);
    ASSERT_EQ(folder.Contents("team.pkm").size(), 75u);
    EXPECT_EQ(Focused(), f->Button4->Widget());

    dialogs.Answer(folder.PathOf("team.pkm"));
    FocusOn(f->Button3);
    QTest::keyClick(f->Button3->Widget(), Qt::Key_Space);
    ASSERT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(Focused(), f->Button3->Widget());

    dialogs.Answer(folder.PathOf("missing.pkm"));
    QTest::keyClick(f->Button3->Widget(), Qt::Key_Space);
    ASSERT_EQ(f->pmsg->Caption(), "Soubor PKM nelze precist !");
    EXPECT_EQ(Focused(), f->Button3->Widget());
}

}  // namespace
