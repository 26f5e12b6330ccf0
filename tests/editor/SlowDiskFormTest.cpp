// A save on a disk that takes seconds a file call (a memory card, a network
// share): the window goes on painting and answering while it waits, takes
// no input, starts nothing twice, and ends as it would after a quick disk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include "support/BackupsOnDisk.h"
#include "support/EditorWithSave.h"
#include "support/Paints.h"
#include "support/ScopedDataHome.h"
#include "support/WithTheDiskHeld.h"
#include "ui/BusyWork.h"

namespace {

class SlowDisk : public EditorWithSave {
protected:
    void SetUp() override {
        EditorWithSave::SetUp();
        f->Show();
        QApplication::setActiveWindow(f->Window());
        LoadParty({fixture::Member(), fixture::OfSpecies(84)});
    }

    TempFolder home;
    ScopedDataHome useDataHome{home.PathOf("data")};
};

TEST_F(SlowDisk, WhileALoadWaitsTheWindowPaintsTakesNoInputAndRunsNoHandler) {
    folder.Put("blue.sav", fixture::MakeSave({fixture::OfSpecies(21)}, 32768, 3));
    auto* nickname = static_cast<QLineEdit*>(f->Edit9->Widget());
    const QString nicknameShown = nickname->text();
    Paints paints(f->Window());
    ASSERT_TRUE(WithTheDiskHeld([&] { LoadPath(folder.PathOf("blue.sav")); },
                                [&] {
                                    EXPECT_TRUE(BusyWorkUnderWay());
                                    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
                                    f->Window()->update();
                                    QApplication::processEvents();
                                    EXPECT_GT(paints.count, 0);
                                    // Keys and clicks go nowhere; no handler runs.
                                    QTest::keyClicks(nickname, "XY");
                                    EXPECT_EQ(nickname->text(), nicknameShown);
                                    dialogs.Answer(folder.PathOf("red.sav"));
                                    form::Click(f->Button1);
                                    EXPECT_EQ(dialogs.answers.size(), 1u);
                                    dialogs.answers.clear();
                                }));

    EXPECT_FALSE(BusyWorkUnderWay());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(f->pmsg->Caption(), "");
    ASSERT_EQ(f->ComboBox1->Count(), 1);
    EXPECT_EQ(f->ComboBox1->Item(0), "MEW        #151");
    EXPECT_EQ(form::SavPath(*f), folder.PathOf("blue.sav"));
}

// A second press of "Ulozit SAV" while the first write waits starts no
// second one, and the save holds what a write on a quick disk puts there.
TEST_F(SlowDisk, AWriteThatWaitsIsStartedOnceAndWritesWhatAQuickOneWrites) {
    folder.Put("copy.sav", loaded);
    auto quick = form::NewEditor();
    dialogs.Answer(folder.PathOf("copy.sav"));
    form::Click(quick->Button1);
    quick->Edit1->SetText("42");
    form::Click(quick->Button2);
    ASSERT_EQ(quick->pmsg->Caption(), "");

    f->Edit1->SetText("42");
    ASSERT_TRUE(WithTheDiskHeld([&] { form::Click(f->Button2); },
                                [&] {
                                    form::Click(f->Button2);
                                    EXPECT_TRUE(f->Button2->Enabled());
                                }));
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(folder.Contents("red.sav"), folder.Contents("copy.sav"));
    // One write, one backup: of the save as it was.
    EXPECT_EQ(BackupBytesOf(folder.PathOf("red.sav")), std::vector<std::vector<uint8_t>>{loaded});
}

}  // namespace
