// Quorvane PC as a desktop program is expected to behave: Write as, a menu
// on every slot, a double click that opens, lists that open where the
// player wants to go, and a window that fits a small screen.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

#include "file/Backups.h"
#include "pc/BackupsDialog.h"
#include "pc/BoxesPage.h"
#include "pc/ItemsPage.h"
#include "pc/MemberPage.h"
#include "pc/NameChoosers.h"
#include "pc/NoticeBar.h"
#include "pc/PokedexPage.h"
#include "pc/SlotButton.h"
#include "pc/TrainerPage.h"
#include "save/SaveLayout.h"
#include "support/LoadedDocument.h"
#include "tests/pc/PcWithSave.h"
#include "tests/pc/PlaceAnswer.h"
#include "tests/pc/QuestionAnswer.h"

namespace {

using save::MemberSlot;

std::vector<uint8_t> ByTheModelsVerb(const std::vector<uint8_t>& image,
                                     const std::function<save::EditVerdict(save::SaveDocument&)>& verb) {
    save::SaveDocument document = fixture::Loaded(image);
    EXPECT_FALSE(verb(document).has_value());
    return {document.Bytes().begin(), document.Bytes().end()};
}

QString Nothing(const QStringList&) { return {}; }

TEST(DesktopHabits, WriteAsPutsTheSaveIntoAnotherFileWhichTheWindowWritesFromThenOn) {
    PcWithSave pc(fixture::SoundSave());
    auto* money = qobject_cast<QSpinBox*>(pc.window->Trainer()->FieldOf("trainer.money"));
    money->setValue(5000);
    const QString copy = pc.folder.filePath("copy.sav");
    ASSERT_TRUE(pc.window->WriteSaveAs(copy));
    EXPECT_EQ(pc.window->Notice()->Text(), "Written as copy.sav; the window writes there from now on.");
    EXPECT_TRUE(pc.window->windowTitle().startsWith("copy.sav[*]"));
    EXPECT_FALSE(pc.window->isWindowModified());
    EXPECT_TRUE(SameBytes(pc.FileBytes(), pc.original));
    EXPECT_EQ(QSettings().value("files/recent").toStringList().value(0), QFileInfo(copy).absoluteFilePath());

    money->setValue(6000);
    ASSERT_TRUE(pc.window->WriteSave());
    QFile written(copy);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(uint8_t(written.readAll()[0x25F4]), 0x60);
    EXPECT_TRUE(SameBytes(pc.FileBytes(), pc.original));
}

// A right click, or the menu key, on a slot offers the member commands on
// that slot, each enabled where it applies.
TEST(DesktopHabits, EverySlotHasAMenuOfTheMemberCommands) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    pc::SlotButton* ivy = boxes->ButtonOf(MemberSlot::Party(1));
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, ivy->rect().center(), ivy->mapToGlobal(ivy->rect().center()));
    QApplication::sendEvent(ivy, &menuKey);
    QMenu* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) shown = m;
    ASSERT_NE(shown, nullptr) << "the menu key showed no menu";
    EXPECT_EQ(pc.window->Choice().Chosen(), MemberSlot::Party(1));
    QStringList texts;
    for (QAction* a : shown->actions())
        if (!a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{"&Show", "&Move to…", "Cu&t", "&Paste", "&Export…", "&Release", "New mem&ber…", "&Import…"}));
    auto action = [](QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return static_cast<QAction*>(nullptr);
    };
    EXPECT_FALSE(action(shown, "&Paste")->isEnabled());
    EXPECT_FALSE(action(shown, "New mem&ber…")->isEnabled());
    action(shown, "Cu&t")->trigger();
    shown->close();
    EXPECT_EQ(pc.window->Choice().Cut(), std::vector{MemberSlot::Party(1)});

    QMenu* empty = boxes->MenuOf(MemberSlot::Party(4));
    for (const char* off : {"&Show", "&Move to…", "Cu&t", "&Export…", "&Release"})
        EXPECT_FALSE(action(empty, off)->isEnabled()) << off;
    EXPECT_TRUE(action(empty, "&Paste")->isEnabled());
    action(empty, "&Paste")->trigger();
    empty->close();
    EXPECT_TRUE(SameBytes(pc.Bytes(), ByTheModelsVerb(pc.original, [](save::SaveDocument& d) {
        return d.MoveMember(MemberSlot::Party(1), MemberSlot::Party(2));
    })));

    QMenu* first = boxes->MenuOf(MemberSlot::Party(0));
    action(first, "&Show")->trigger();
    first->close();
    EXPECT_EQ(pc.window->Pages()->currentWidget(), pc.window->Member());
    EXPECT_EQ(pc.window->Choice().Chosen(), MemberSlot::Party(0));
}

TEST(DesktopHabits, ADoubleClickOnASlotShowsItsMember) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    pc.window->Boxes()->ShowBox(2);
    QTest::mouseDClick(pc.window->Boxes()->ButtonOf(MemberSlot::Box(2, 4)), Qt::LeftButton);
    EXPECT_EQ(pc.window->Pages()->currentWidget(), pc.window->Member());
    EXPECT_EQ(pc.window->Choice().Chosen(), MemberSlot::Box(2, 4));
}

// The whole box shown goes into another, as the model's MoveBox; the list
// opens on the first box they all fit into.
TEST(DesktopHabits, AWholeBoxMovesIntoTheBoxChosen) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Boxes()->ShowBox(2);  // box 3: 7 members; box 1 is empty
    {
        PlaceAnswer cancel(Nothing);
        pc.window->Boxes()->MoveShownBoxTo();
        ASSERT_TRUE(cancel.asked);
        EXPECT_EQ(cancel.openedOn, "Box 1 (0 of 20)");
        EXPECT_FALSE(cancel.offered.contains("Box 3 (7 of 20)"));
    }
    PlaceAnswer box5([](const QStringList&) { return QStringLiteral("Box 5 (0 of 20)"); });
    pc.window->Boxes()->MoveShownBoxTo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), ByTheModelsVerb(pc.original, [](save::SaveDocument& d) { return d.MoveBox(2, 4); })));
    EXPECT_EQ(pc.UndoText(), "&Undo: move the 7 members of box 3 to box 5");
    EXPECT_EQ(pc.window->Boxes()->ShownBox(), 4);
    EXPECT_EQ(pc.window->Notice()->Text(), "The 7 members of box 3 moved to box 5.");
    EXPECT_EQ(pc.window->Notice()->ShownTone(), pc::Tone::Done);
}

// Move to… opens on the first place with room other than the member's own.
TEST(DesktopHabits, MoveToOpensOnTheFirstFreePlaceElsewhere) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    struct Case {
        MemberSlot from;
        const char* openedOn;
    } cases[] = {{MemberSlot::Party(1), "Box 1 (0 of 20)"}, {MemberSlot::Box(2, 0), "Party (3 of 6)"}};
    for (const Case& c : cases) {
        pc.window->Boxes()->FocusSlot(c.from);
        PlaceAnswer cancel(Nothing);
        pc.window->Boxes()->MoveChosenTo();
        ASSERT_TRUE(cancel.asked);
        EXPECT_EQ(cancel.openedOn, c.openedOn);
    }
}

QAction* MenuAction(pc::MainWindow& window, const QString& text) {
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == text) return a;
    return nullptr;
}

// Best DVs and full stat experience are each one step of the model's
// EditMember, which brings the stats along.
TEST(DesktopHabits, BestDvsAndFullStatExperienceAreEachOneStepWithTheStatsFollowing) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Pages()->setCurrentWidget(pc.window->Member());
    pc.window->Choice().Choose(MemberSlot::Party(1));
    auto button = [&](const char* name) {
        for (QPushButton* b : pc.window->Member()->findChildren<QPushButton*>())
            if (b->accessibleName() == name) return b;
        return static_cast<QPushButton*>(nullptr);
    };
    ASSERT_NE(button("Best DVs"), nullptr);
    ASSERT_NE(button("Full stat experience"), nullptr);
    button("Best DVs")->click();
    EXPECT_EQ(pc.UndoText(), "&Undo: best DVs for IVY");
    EXPECT_EQ(pc.window->Notice()->Text(), "IVY has the best DVs now, 15 in each; its stats follow them.");
    // From the Member menu too, on the party's page, said as the button says it.
    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    pc.window->Boxes()->FocusSlot(MemberSlot::Party(1));
    QAction* full = MenuAction(*pc.window, "&Full stat experience");
    ASSERT_NE(full, nullptr);
    full->trigger();
    EXPECT_EQ(pc.UndoText(), "&Undo: full stat experience for IVY");
    EXPECT_EQ(pc.window->Notice()->Text(), "IVY has full stat experience now, 65535 in each stat; its stats follow it.");
    EXPECT_EQ(pc.window->Notice()->ShownTone(), pc::Tone::Done);
    const auto expected = ByTheModelsVerb(pc.original, [](save::SaveDocument& d) {
        save::Member m = *d.GetMember(MemberSlot::Party(1));
        m.record.dvs = {15, 15, 15, 15};
        if (auto refused = d.EditMember(MemberSlot::Party(1), m)) return refused;
        m = *d.GetMember(MemberSlot::Party(1));
        m.record.statExp.fill(65535);
        return d.EditMember(MemberSlot::Party(1), m);
    });
    EXPECT_TRUE(SameBytes(pc.Bytes(), expected));
    const save::Member ivy = *pc.window->CurrentSession().Document().GetMember(MemberSlot::Party(1));
    EXPECT_GT(ivy.record.attack, 9);  // level 5 with DVs 0 and no stat experience has 9
    pc.Undo();
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// A nickname of ten of the widest letters shows whole in the box grid, and
// the slot's tooltip holds it whole anyway.
TEST(DesktopHabits, NicknamesShowWholeInTheBoxGrid) {
    std::vector<uint8_t> image = fixture::PartyOfThreeAndBoxes();
    save::SaveDocument d = fixture::Loaded(image);
    save::Member m = *d.GetMember(MemberSlot::Box(2, 0));
    m.nickname = fixture::NameSlotOf("WWWWWWWWWW");
    ASSERT_FALSE(d.EditMember(MemberSlot::Box(2, 0), m));
    ASSERT_TRUE(d.Stamp());
    PcWithSave pc({d.Bytes().begin(), d.Bytes().end()});
    pc.window->resize(600, 400);
    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    pc.window->Boxes()->ShowBox(2);
    QApplication::processEvents();
    pc::SlotButton* slot = pc.window->Boxes()->ButtonOf(MemberSlot::Box(2, 0));
    QFont bold = slot->font();
    bold.setBold(true);
    EXPECT_GE(slot->width() - 16 - 6, QFontMetrics(bold).horizontalAdvance("WWWWWWWWWW"));
    EXPECT_TRUE(slot->toolTip().contains("WWWWWWWWWW"));
}

// The item chooser lists what the game gives, under its kinds, and starts
// with a real item: no "?????", no badges.
TEST(DesktopHabits, TheItemChooserGroupsTheItemsTheGameGives) {
    std::unique_ptr<pc::NameChooser> chooser(pc::ItemChooser(game::Language::English));
    QStringList headings, items;
    auto* rows = qobject_cast<QStandardItemModel*>(chooser->model());
    for (int i = 0; i < chooser->count(); ++i) {
        if (chooser->itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator") continue;
        if (!chooser->itemData(i).isValid()) {
            headings << chooser->itemText(i);
            EXPECT_FALSE(rows->item(i)->isSelectable());
        } else {
            items << chooser->itemText(i);
        }
    }
    EXPECT_EQ(headings, (QStringList{"Items", "Key items", "HMs", "TMs"}));
    EXPECT_EQ(items.value(0), "ANTIDOTE");
    for (const char* never : {"?????", "BOULDERBADGE", "EARTHBADGE", "COIN", "SAFARI BALL"})
        EXPECT_FALSE(items.contains(never)) << never;
    for (const char* given : {"POKé BALL", "BICYCLE", "HM01", "TM50", "PP UP"}) EXPECT_TRUE(items.contains(given)) << given;
    EXPECT_EQ(items.count("PP UP"), 1);
    chooser->setCurrentText("Key items");
    EXPECT_EQ(chooser->Code(), -1);
    chooser->setCurrentText("BICYCLE");
    EXPECT_EQ(chooser->Code(), 0x06);
}

TEST(DesktopHabits, ThePokedexPageShowsItsTotals) {
    std::vector<uint8_t> image = fixture::SoundSave();
    std::fill(&image[0x25A3], &image[0x25C9], 0);
    image[0x25A3] = 0b0000'0001;  // owned: 1
    image[0x25B6] = 0b0000'0111, image[0x25B7] = 0b1000'0000;  // seen: 1, 2, 3 and 16
    fixture::SealMainData(image);
    PcWithSave pc(image);
    pc::PokedexPage* dex = pc.window->Pokedex();
    EXPECT_EQ(dex->Totals()->text(), "Owned: 1 of 151. Seen: 4 of 151.");
    dex->SetAll(false, true, true, "all seen", "All are seen.");
    EXPECT_EQ(dex->Totals()->text(), "Owned: 1 of 151. Seen: 151 of 151.");
    EXPECT_EQ(pc.window->Notice()->Text(), "All are seen.");
}

// Answers the Backups dialog when it opens: keeps its rows, then restores
// the row asked for, or cancels for none.
class BackupsAnswer {
public:
    explicit BackupsAnswer(int restore) {
        QObject::connect(&watch_, &QTimer::timeout, [this, restore] {
            auto* dialog = qobject_cast<pc::BackupsDialog*>(QApplication::activeModalWidget());
            if (!dialog || asked) return;
            asked = true;
            QTableWidget* table = dialog->Table();
            for (int r = 0; r < table->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
                rows << cells;
            }
            if (restore < 0) return dialog->reject();
            table->selectRow(restore);
            dialog->accept();
        });
        watch_.start(10);
    }
    bool asked = false;
    QList<QStringList> rows;

private:
    QTimer watch_;
};

// Each backup is listed as quorvane-save backups lists it, with what it
// holds; a restore says Restored, with which backup.
TEST(DesktopHabits, BackupsAreListedWithWhatEachHoldsAndARestoreSaysRestored) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Choice().Choose(MemberSlot::Party(0));
    auto* level = qobject_cast<QSpinBox*>(pc.window->Member()->FieldOf("level"));
    level->setValue(7);
    ASSERT_TRUE(pc.window->WriteSave());
    level->setValue(9);
    ASSERT_TRUE(pc.window->WriteSave());
    QAction* backups = MenuAction(*pc.window, "&Backups…");
    ASSERT_NE(backups, nullptr);
    BackupsAnswer restoreSecond(1);
    backups->trigger();
    ASSERT_TRUE(restoreSecond.asked);
    ASSERT_EQ(restoreSecond.rows.size(), 2);
    EXPECT_EQ(restoreSecond.rows[0][0], "1");
    EXPECT_EQ(restoreSecond.rows[0][2], "the game takes it");
    EXPECT_EQ(restoreSecond.rows[0][3], "ASH, play time 12:34:56; party: BULBASAUR 7, BULBASAUR 5, BULBASAUR 5");
    EXPECT_EQ(restoreSecond.rows[1][3], "ASH, play time 12:34:56; party: BULBASAUR 5, BULBASAUR 5, BULBASAUR 5");
    EXPECT_TRUE(pc.window->Notice()->Text().startsWith("Restored into red.sav the backup made "))
        << pc.window->Notice()->Text().toStdString();
    EXPECT_TRUE(pc.window->Notice()->Text().contains("(ASH, play time 12:34:56; party: BULBASAUR 5, BULBASAUR 5, BULBASAUR 5)"));
    EXPECT_TRUE(SameBytes(pc.FileBytes(), pc.original));
}

// A restore is one undo step: undone, the window holds again the save it
// held before, to be written, while the file keeps the backup put back.
TEST(DesktopHabits, ARestoreIsOneUndoStepThatLeavesTheFileRestored) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    auto* money = qobject_cast<QSpinBox*>(pc.window->Trainer()->FieldOf("trainer.money"));
    money->setValue(5000);
    ASSERT_TRUE(pc.window->WriteSave());
    const std::vector<uint8_t> written = pc.FileBytes();
    BackupsAnswer restoreNewest(0);
    MenuAction(*pc.window, "&Backups…")->trigger();
    ASSERT_TRUE(restoreNewest.asked);
    ASSERT_TRUE(SameBytes(pc.FileBytes(), pc.original));
    EXPECT_TRUE(pc.window->Notice()->Text().endsWith("Edit, Undo takes the restore back."))
        << pc.window->Notice()->Text().toStdString();
    QUndoStack* undo = pc.window->CurrentSession().Undo();
    ASSERT_EQ(undo->count(), 2);  // the money, the restore
    EXPECT_TRUE(undo->undoText().startsWith("restore the backup of ")) << undo->undoText().toStdString();
    EXPECT_FALSE(pc.window->CurrentSession().HasUnwrittenChanges());
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), written));
    EXPECT_TRUE(SameBytes(pc.FileBytes(), pc.original));
    EXPECT_TRUE(pc.window->CurrentSession().HasUnwrittenChanges());
    EXPECT_EQ(money->value(), 5000);
}

// A file the window refuses, which Quorvane wrote before (here damaged
// after the write), has its backups offered; the one chosen goes back into
// it, keeping what it held as a backup too, and the window opens it.
TEST(DesktopHabits, AFileRefusedAfterQuorvaneWroteItOffersItsBackups) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    qobject_cast<QSpinBox*>(pc.window->Trainer()->FieldOf("trainer.money"))->setValue(5000);
    ASSERT_TRUE(pc.window->WriteSave());
    const std::vector<uint8_t> noise(32768, 0x42);  // no end mark in the player's name
    PcWithSave::WriteFile(pc.path, noise);
    {
        QuestionAnswer close("Close");
        EXPECT_FALSE(pc.window->OpenSave(pc.path));
        EXPECT_TRUE(close.said.startsWith("Quorvane keeps 1 backup of red.sav")) << close.said.toStdString();
    }
    EXPECT_TRUE(SameBytes(pc.FileBytes(), noise));
    QuestionAnswer show("Show the backups");
    BackupsAnswer restoreNewest(0);
    EXPECT_TRUE(pc.window->OpenSave(pc.path));
    ASSERT_TRUE(restoreNewest.asked);
    EXPECT_TRUE(SameBytes(pc.FileBytes(), pc.original));
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    EXPECT_TRUE(pc.window->Notice()->Text().startsWith("Restored into red.sav the backup made "));
    EXPECT_TRUE(pc.window->Notice()->Text().endsWith("What the file held before is kept as a backup too."));
    const file::BackupList kept = file::ListBackups(pc.path.toStdString());
    ASSERT_EQ(kept.backups.size(), 2u);
    EXPECT_EQ(*file::ReadBackup(kept.backups.front(), 0x10000), noise);
}

// At scale 2 (QT_SCALE_FACTOR=2) every size is twice what it is here, in
// the screen's pixels: the window's least size must then fit a 1366x768
// screen, with room for a title bar and a panel, so that every part of it
// can be reached; what does not fit scrolls.
TEST(DesktopHabits, TheWindowFitsA1366By768ScreenAtScale2) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    const QSize screen(1366, 768 - 40 - 48);
    for (int page = 0; page < pc.window->Pages()->count(); ++page) {
        pc.window->Pages()->setCurrentIndex(page);
        const QSize least = pc.window->minimumSizeHint().expandedTo(pc.window->minimumSize()) * 2;
        EXPECT_LE(least.width(), screen.width()) << "page " << page;
        EXPECT_LE(least.height(), screen.height()) << "page " << page;
    }
}

}  // namespace
