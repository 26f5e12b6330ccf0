// The overview of every box: each with its count and species, and a box
// chosen there opened on the Party and boxes page, by keyboard and mouse.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "pc/BoxesOverview.h"
#include "pc/BoxesPage.h"
#include "pc/NoticeBar.h"
#include "pc/SlotButton.h"
#include "support/LoadedDocument.h"
#include "support/SoundSave.h"
#include "tests/pc/PcWithSave.h"

namespace boxes_overview_test {

using save::MemberSlot;

QStringList RowOf(const QTreeWidget* list, int row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    return {item->text(0), item->text(1), item->text(2)};
}

QAction* AllBoxesAction(PcWithSave& pc) {
    for (QAction* a : pc.window->findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)) return a;
    return nullptr;
}

// At the overview's opening, act(list) plays the user on its list.
void AtTheOverview(const std::function<void(QTreeWidget*)>& act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<pc::BoxesOverview*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog->findChild<QTreeWidget*>());
    });
}

// Every box is listed with its count and its species; Enter on one opens
// it on the page, with the keyboard on its first slot and the box said.
TEST(BoxesOverview, ListsEveryBoxAndEnterOpensTheOneChosen) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Pages()->setCurrentIndex(0);
    QAction* action = AllBoxesAction(pc);
    ASSERT_NE(action, nullptr);
    AtTheOverview([](QTreeWidget* list) {
        ASSERT_EQ(list->topLevelItemCount(), 12);
        EXPECT_EQ(RowOf(list, 0), (QStringList{"Box 1, current", "0 of 20", "empty"}));
        EXPECT_EQ(RowOf(list, 2), (QStringList{"Box 3", "7 of 20", "BULBASAUR ×7"}));
        EXPECT_EQ(RowOf(list, 3), (QStringList{"Box 4", "20 of 20", "BULBASAUR ×20"}));
        EXPECT_EQ(list->topLevelItem(2)->data(0, Qt::AccessibleTextRole).toString(), "Box 3: 7 of 20, BULBASAUR ×7");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    action->trigger();
    EXPECT_EQ(pc.window->Pages()->currentWidget(), pc.window->Boxes());
    EXPECT_EQ(pc.window->Boxes()->ShownBox(), 2);
    EXPECT_EQ(QApplication::focusWidget(), pc.window->Boxes()->ButtonOf(MemberSlot::Box(2, 0)));
    EXPECT_EQ(pc.window->Notice()->Text(), "Box 3 of 12, 7 members");
}

// A double click on a box opens it as well.
TEST(BoxesOverview, ADoubleClickOpensTheBox) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    AtTheOverview([](QTreeWidget* list) {
        const QRect row = list->visualItemRect(list->topLevelItem(3));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    });
    AllBoxesAction(pc)->trigger();
    EXPECT_EQ(pc.window->Boxes()->ShownBox(), 3);
}

// The species are named as the games of the save's language name them.
TEST(BoxesOverview, NamesTheSpeciesInTheSavesLanguage) {
    const save::SaveDocument d = fixture::Loaded(fixture::PartyOfThreeAndBoxes());
    EXPECT_EQ(pc::SpeciesSummary(*d.GetBox(1), game::Language::Japanese), QString::fromUtf8("フシギダネ ×3"));
    EXPECT_EQ(pc::SpeciesSummary(*d.GetBox(1), game::Language::German), "BISASAM ×3");
    EXPECT_EQ(pc::SpeciesSummary({d.GetParty()[0]}, game::Language::English), "BULBASAUR");
}

}  // namespace boxes_overview_test
