// Keys go where the user put the focus, also through handlers that switch
// the focused control off and on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>
#include <tuple>

#include "support/EditorWithSave.h"
#include "support/UserAtFileDialog.h"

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

// The real file dialogs, played by the user through their own widgets.
class FocusAfterDialog : public Focus {
protected:
    void SetUp() override {
        Focus::SetUp();
        folder.Put("blue.sav", fixture::MakeSave({fixture::Member()}, 32768, 2));
        folder.Put("bad.pkm", {1, 2, 3});
        // A name the export's completion list can offer.
        folder.Put("teammate.pkm", {});
    }
    // The user's click on a button, which gives it the focus as it presses it.
    void ClickOn(TControl* control, QPoint where = {}) {
        QTest::mouseClick(control->Widget(), Qt::LeftButton, Qt::NoModifier, where);
        QApplication::processEvents();
    }
};

enum class Opener { Load, Import, Export };

const char* NameOf(Opener opener) {
    return opener == Opener::Load ? "Load" : opener == Opener::Import ? "Import" : "Export";
}

void PrintTo(Opener opener, std::ostream* out) { *out << NameOf(opener); }

class FocusBackFromDialog : public FocusAfterDialog,
                            public testing::WithParamInterface<std::tuple<Opener, form::DialogClose>> {};

// Whichever way the dialog closes, the window is active again with the
// keyboard on the button that opened it, and the handler has done with the
// file what the dialog said.
TEST_P(FocusBackFromDialog, LeavesTheWindowActiveWithTheFocusOnTheButtonThatOpenedIt) {
    auto [opener, close] = GetParam();
    const bool taken = close == form::DialogClose::Enter || close == form::DialogClose::EnterWithTheNameListOpen ||
                       close == form::DialogClose::ClickOnAccept;
    const std::string name = opener == Opener::Load     ? folder.PathOf("blue.sav")
                             : opener == Opener::Import ? folder.PathOf("bad.pkm")
                                                        : folder.PathOf("teammate");
    TButton* button = opener == Opener::Load ? f->Button1 : opener == Opener::Import ? f->Button3 : f->Button4;
    form::UserAtFileDialog user;
    user.WillAnswer(name, close);

    ClickOn(button);
    ASSERT_TRUE(user.listOpened) << "the completion list never opened";
    ASSERT_TRUE(user.closed) << "the dialog stayed open";

    EXPECT_EQ(QApplication::activeWindow(), f->Window());
    EXPECT_EQ(Focused(), button->Widget());
    switch (opener) {
    case Opener::Load: EXPECT_EQ(form::SavPath(*f), taken ? name : folder.PathOf("red.sav")); break;
    case Opener::Import: EXPECT_EQ(f->pmsg->Caption().empty(), !taken); break;
    case Opener::Export: EXPECT_EQ(folder.Contents("teammate.pkm").size(), taken ? 75u : 0u); break;
    }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Opener, form::DialogClose>>& info) {
    return std::string(NameOf(std::get<0>(info.param))) + "_" + form::NameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EachDialogEachClose, FocusBackFromDialog,
                         testing::Combine(testing::Values(Opener::Load, Opener::Import, Opener::Export),
                                          testing::Values(form::DialogClose::Enter,
                                                          form::DialogClose::EnterWithTheNameListOpen,
                                                          form::DialogClose::Escape, form::DialogClose::ClickOnAccept,
                                                          form::DialogClose::ClickOnCancel)),
                         CaseName);

// A click on "Abecedne" right after a load, whatever activation of the window
// is still on its way, leaves the keyboard on the check box.
TEST_F(FocusAfterDialog, AClickOnTheOrderCheckBoxRightAfterALoadLeavesTheNextKeyOnIt) {
    form::UserAtFileDialog user;
    user.WillAnswer(folder.PathOf("red.sav"), form::DialogClose::EnterWithTheNameListOpen);
    ClickOn(f->Button1);
    ASSERT_TRUE(user.listOpened) << "the completion list never opened";
    ASSERT_TRUE(user.closed) << "the dialog stayed open";

    ClickOn(f->CheckBox2, QPoint(6, f->CheckBox2->Widget()->height() / 2));
    ASSERT_FALSE(f->CheckBox2->Checked());
    // The window system's own activation of the window, as it lands after the click.
    f->Window()->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), f->Window());
    EXPECT_EQ(Focused(), f->CheckBox2->Widget());

    // The next key, as the keyboard sends it to the window.
    QTest::keyClick(f->Window()->windowHandle(), Qt::Key_Space);
    EXPECT_TRUE(f->CheckBox2->Checked());
    EXPECT_EQ(f->Edit10->Text(), "ASH");
}

// The error box that shows an exception a handler let out is modal too.
TEST_F(Focus, AfterTheErrorBoxTheKeyboardIsBackOnTheButtonPressed) {
    f->Button2->OnClick = [](TObject*) { throw Exception("Soubor je zamceny"); };
    FocusOn(f->Button2);
    bool boxShown = false;
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); })) return;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!QTest::qWaitFor([box] { return box->isActiveWindow(); })) return;
        boxShown = true;
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    });
    QTest::keyClick(f->Button2->Widget(), Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_TRUE(boxShown);
    EXPECT_EQ(QApplication::activeWindow(), f->Window());
    EXPECT_EQ(Focused(), f->Button2->Widget());
}

}  // namespace
