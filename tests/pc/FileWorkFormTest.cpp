// Quorvane PC reading and writing its save: off the window's thread, so a
// slow disk or another Quorvane's write never freezes it, and every write
// says what became of the backup.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "pc/NoticeBar.h"
#include "pc/TrainerPage.h"
#include "support/Paints.h"
#include "support/ScopedDataHome.h"
#include "support/WithTheDiskHeld.h"
#include "tests/pc/PcWithSave.h"
#include "ui/BusyWork.h"

namespace {

QSpinBox* MoneyOf(PcWithSave& pc) { return qobject_cast<QSpinBox*>(pc.window->Trainer()->FieldOf("trainer.money")); }

// What a window waiting for its disk must be: drawing itself, with the
// busy cursor, its commands off and its document out of reach.
void ExpectBusyAndUntouchable(PcWithSave& pc, Paints& paints) {
    EXPECT_TRUE(BusyWorkUnderWay());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    pc.window->update();
    QApplication::processEvents();
    EXPECT_GT(paints.count, 0);
    EXPECT_FALSE(pc.window->UndoAction()->isEnabled());
    // What a screen reader may still do, as pressing a control: nothing
    // reaches the document, and nothing starts a second read or write.
    const std::vector<uint8_t> before = pc.Bytes();
    MoneyOf(pc)->setValue(42);
    pc.window->UndoAction()->trigger();
    EXPECT_TRUE(SameBytes(pc.Bytes(), before));
    EXPECT_FALSE(pc.window->WriteSave());
    EXPECT_FALSE(pc.window->OpenSave(pc.path));
}

TEST(FileWork, WhileALoadWaitsForTheDiskTheWindowDrawsAndTakesNoEdit) {
    PcWithSave pc(fixture::SoundSave());
    const QString other = pc.folder.filePath("blue.sav");
    PcWithSave::WriteFile(other, fixture::PartyOfThreeAndBoxes());
    Paints paints(pc.window.get());
    ASSERT_TRUE(WithTheDiskHeld([&] { EXPECT_TRUE(pc.window->OpenSave(other)); },
                                [&] { ExpectBusyAndUntouchable(pc, paints); }));
    EXPECT_FALSE(BusyWorkUnderWay());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(pc.window->windowTitle().startsWith("blue.sav"));
    EXPECT_TRUE(SameBytes(pc.Bytes(), fixture::PartyOfThreeAndBoxes()));
}

TEST(FileWork, WhileAWriteWaitsForTheDiskTheWindowDrawsAndTakesNoEdit) {
    PcWithSave pc(fixture::SoundSave());
    MoneyOf(pc)->setValue(5000);
    const std::vector<uint8_t> edited = pc.Bytes();
    Paints paints(pc.window.get());
    ASSERT_TRUE(WithTheDiskHeld([&] { EXPECT_TRUE(pc.window->WriteSave()); },
                                [&] { ExpectBusyAndUntouchable(pc, paints); }));
    EXPECT_TRUE(pc.window->UndoAction()->isEnabled());
    EXPECT_TRUE(SameBytes(pc.FileBytes(), pc.Bytes()));
    EXPECT_EQ(pc.FileBytes()[0x25F4], 0x50);
}

// Another Quorvane writing the same save holds its lock; the window waits
// for it with its events going on: here the timer that ends the other
// write fires only while the window's thread is free.
TEST(FileWork, AWriteWaitsForAnotherWritersLockWithTheWindowsEventsGoingOn) {
    PcWithSave pc(fixture::SoundSave());
    MoneyOf(pc)->setValue(5000);
    const int other = ::open(pc.path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    QTimer::singleShot(300, [other] { ::close(other); });
    EXPECT_TRUE(pc.window->WriteSave());
    EXPECT_TRUE(pc.window->Notice()->Text().startsWith("Written: red.sav.")) << pc.window->Notice()->Text().toStdString();
    EXPECT_TRUE(SameBytes(pc.FileBytes(), pc.Bytes()));
}

// A backup that cannot be made stops the first write, which says how to go
// on; the write after it goes without one, and says so.
TEST(FileWork, TheWriteAfterARefusedBackupSaysItWroteWithoutOne) {
    PcWithSave pc(fixture::SoundSave());
    QTemporaryDir home;
    PcWithSave::WriteFile(home.filePath("file"), {});
    // Made impossible for root too: the data folder lies below a file.
    ScopedDataHome underAFile(home.filePath("file/data").toStdString());
    MoneyOf(pc)->setValue(5000);
    EXPECT_FALSE(pc.window->WriteSave());
    EXPECT_TRUE(pc.window->Notice()->Text().contains("the backup of the save as it was cannot be made"));
    EXPECT_TRUE(pc.window->Notice()->Text().contains("write again to write without a backup"));
    EXPECT_TRUE(SameBytes(pc.FileBytes(), pc.original));

    EXPECT_TRUE(pc.window->WriteSave());
    EXPECT_TRUE(SameBytes(pc.FileBytes(), pc.Bytes()));
    EXPECT_EQ(pc.window->Notice()->Text(),
              "Written without a backup: red.sav. The save as it was is not kept, for its backup could not be made.");

    // The next write keeps its backup again, and so says nothing of one missing.
    MoneyOf(pc)->setValue(6000);
    EXPECT_FALSE(pc.window->WriteSave());
    EXPECT_TRUE(pc.window->Notice()->Text().contains("cannot be made"));
}

}  // namespace
