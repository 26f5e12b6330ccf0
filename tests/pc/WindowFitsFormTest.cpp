// Quorvane PC's window shows every page whole at its default size: no part
// of a page behind a scroll bar, a box of 20 or of 30 shownSlots included.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "pc/BoxesPage.h"
#include "pc/NoticeBar.h"
#include "pc/SlotButton.h"
#include "support/JapaneseSoundSave.h"
#include "tests/pc/PcWithSave.h"

namespace {

// The scroll areas that hold a whole page (not the lists and tables that
// scroll their own rows): their scroll bars show only for a page too big.
QList<QScrollArea*> PageScrollAreas(QWidget* page) { return page->findChildren<QScrollArea*>(); }

// Whether w lies whole inside the part of area that shows.
bool Shown(QWidget* w, QScrollArea* area) {
    const QRect at(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    return area->viewport()->rect().contains(at);
}

// At the default size, no page needs a scroll bar, and every slot of the
// box shown lies where it shows, for a box of 20 and one of 30.
TEST(WindowFits, EveryPageAndEverySlotShowAtTheDefaultSize) {
    for (const auto& image : {fixture::PartyOfThreeAndBoxes(), fixture::japanese::SoundSave()}) {
        PcWithSave pc(image);
        pc.window->resize(pc::MainWindow::DefaultSize());
        for (int page = 0; page < pc.window->Pages()->count(); ++page) {
            pc.window->Pages()->setCurrentIndex(page);
            QApplication::processEvents();
            for (QScrollArea* area : PageScrollAreas(pc.window->Pages()->currentWidget())) {
                EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "page " << page;
                EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "page " << page;
            }
        }
        pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
        QApplication::processEvents();
        const QList<QScrollArea*> areas = PageScrollAreas(pc.window->Boxes());
        ASSERT_EQ(areas.size(), 1);
        int shownSlots = 0;
        for (pc::SlotButton* slot : pc.window->Boxes()->findChildren<pc::SlotButton*>()) {
            if (!slot->isVisible()) continue;
            ++shownSlots;
            EXPECT_TRUE(Shown(slot, areas.front())) << slot->accessibleName().toStdString();
        }
        EXPECT_EQ(shownSlots, 6 + 1 + pc.window->CurrentSession().Document().Layout().boxCapacity);
    }
}

// A message shown takes the room kept for it: the pages do not move.
TEST(WindowFits, AMessageDoesNotMoveThePage) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->resize(pc::MainWindow::DefaultSize());
    pc.window->Notice()->Clear();
    QApplication::processEvents();
    const QRect before = pc.window->Pages()->geometry();
    pc.window->Notice()->Say("A message of one line.");
    QApplication::processEvents();
    EXPECT_EQ(pc.window->Pages()->geometry(), before);
}

}  // namespace
