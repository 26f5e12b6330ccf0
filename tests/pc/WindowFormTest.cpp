#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include "pc/FindingsPanel.h"
#include "pc/MemberPage.h"
#include "pc/NoticeBar.h"
#include "pc/Page.h"
#include "pc/TrainerPage.h"
#include "tests/pc/QuestionAnswer.h"
#include "tests/pc/PcWithSave.h"

namespace {

QSpinBox* Money(PcWithSave& pc) { return qobject_cast<QSpinBox*>(pc.window->Trainer()->FieldOf("trainer.money")); }

TEST(Window, TheTitleNamesTheFileAndTheGame) {
    PcWithSave pc(fixture::SoundSave());
    EXPECT_EQ(pc.window->windowTitle(), "red.sav[*] — Pokemon Red/Blue — Quorvane PC");
}

// Where the bytes cannot tell Red/Blue from Yellow, the Game menu lets the user say.
TEST(Window, TheUserChoosesTheGameWhereTheBytesCannotTell) {
    std::vector<uint8_t> image = fixture::SoundSave();
    image[0x271D] = 128;  // Yellow's block written beside a Red/Blue starter
    fixture::SealMainData(image);
    PcWithSave pc(image);
    EXPECT_TRUE(pc.window->windowTitle().contains("choose in the Game menu"));
    QAction* yellow = nullptr;
    for (QAction* a : pc.window->menuBar()->findChildren<QAction*>())
        if (a->text() == "Pokemon &Yellow") yellow = a;
    ASSERT_NE(yellow, nullptr);
    ASSERT_TRUE(yellow->isEnabled());
    yellow->trigger();
    EXPECT_TRUE(pc.window->windowTitle().contains("— Pokemon Yellow —"));
    EXPECT_TRUE(pc.window->Trainer()->FieldOf("pikachu")->isVisibleTo(pc.window.get()));
}

struct Refused {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* says;
};

TEST(Window, AFileTheLoadRefusesIsSaidWithWhatToDoAndTheWindowKeepsItsSave) {
    PcWithSave pc(fixture::SoundSave());
    for (const Refused& r : {Refused{"short", std::vector<uint8_t>(100), "a save has 13604 to 50000 bytes"},
                             Refused{"missing", {}, "cannot be read"}}) {
        const QString other = pc.folder.filePath(QString::fromLatin1(r.what) + ".sav");
        if (!r.bytes.empty()) PcWithSave::WriteFile(other, r.bytes);
        EXPECT_FALSE(pc.window->OpenSave(other)) << r.what;
        EXPECT_TRUE(pc.window->Notice()->Text().contains(r.says)) << pc.window->Notice()->Text().toStdString();
        EXPECT_TRUE(pc.window->windowTitle().startsWith("red.sav"));
    }
}

TEST(Window, ASaveWithAnEmptyPartyOpensAndSaysSo) {
    std::vector<uint8_t> image = fixture::SoundSave();
    image[0x2F2C] = 0, image[0x2F2D] = 0xFF;
    fixture::SealMainData(image);
    PcWithSave pc(image);
    EXPECT_TRUE(pc.opened);
    EXPECT_TRUE(pc.window->Notice()->Text().contains("The party is empty"));
}

// The write keeps a backup first and leaves the undo stack as it was.
TEST(Window, WriteStoresTheDocumentAndKeepsItsUndoSteps) {
    PcWithSave pc(fixture::SoundSave());
    Money(pc)->setValue(123456);
    EXPECT_TRUE(pc.window->isWindowModified());
    ASSERT_TRUE(pc.window->WriteSave());
    EXPECT_TRUE(SameBytes(pc.FileBytes(), pc.Bytes()));
    EXPECT_EQ(pc.FileBytes()[0x25F3], 0x12);
    EXPECT_FALSE(pc.window->isWindowModified());
    EXPECT_TRUE(pc.window->UndoAction()->isEnabled());
    EXPECT_TRUE(pc.window->Notice()->Text().startsWith("Written: red.sav."));
    pc.Undo();
    EXPECT_TRUE(pc.window->isWindowModified());
}

// A value typed and not yet committed is written with the rest; the keyboard
// stays in its field throughout, so a screen reader is told of no focus
// moving.
TEST(Window, WriteCommitsTheTypedValueWithoutMovingTheKeyboard) {
    PcWithSave pc(fixture::SoundSave());
    pc.window->Pages()->setCurrentWidget(pc.window->Trainer());
    QSpinBox* money = Money(pc);
    money->setFocus();
    ASSERT_TRUE(money->hasFocus());
    money->selectAll();
    QTest::keyClicks(money, "4321");
    int moved = 0;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, [&moved](QWidget*, QWidget*) { ++moved; });
    ASSERT_TRUE(pc.window->WriteSave());
    QObject::disconnect(watch);
    EXPECT_EQ(moved, 0);
    EXPECT_TRUE(money->hasFocus());
    EXPECT_EQ(pc.FileBytes()[0x25F4], 0x43);
    EXPECT_EQ(pc.FileBytes()[0x25F5], 0x21);
}

// A save another program wrote meanwhile is overwritten only when the user says so.
TEST(Window, ASaveChangedOnDiskIsWrittenOnlyAfterTheUserChooses) {
    PcWithSave pc(fixture::SoundSave());
    Money(pc)->setValue(777);
    std::vector<uint8_t> theirs = pc.original;
    theirs[0x2850] = 0x12;
    PcWithSave::WriteFile(pc.path, theirs);
    {
        QuestionAnswer cancel(QMessageBox::Cancel);
        EXPECT_FALSE(pc.window->WriteSave());
        EXPECT_TRUE(cancel.said.contains("wrote red.sav after it was opened here"));
    }
    EXPECT_TRUE(SameBytes(pc.FileBytes(), theirs));
    // Asked again at the next write, where the document alone would go ahead.
    {
        QuestionAnswer write(QMessageBox::Save);
        EXPECT_TRUE(pc.window->WriteSave());
        EXPECT_TRUE(write.asked);
    }
    EXPECT_EQ(pc.FileBytes()[0x25F4], 0x07);
}

TEST(Window, ClosingWithUnwrittenChangesAsksAndCancelKeepsTheWindow) {
    PcWithSave pc(fixture::SoundSave());
    Money(pc)->setValue(1);
    {
        QuestionAnswer cancel(QMessageBox::Cancel);
        EXPECT_FALSE(pc.window->close());
        EXPECT_TRUE(cancel.asked);
    }
    EXPECT_TRUE(pc.window->isVisible());
    {
        QuestionAnswer discard(QMessageBox::Discard);
        EXPECT_TRUE(pc.window->close());
    }
    EXPECT_TRUE(SameBytes(pc.FileBytes(), pc.original));
}

TEST(Window, OpeningAnotherSaveWithUnwrittenChangesCanWriteThemFirst) {
    PcWithSave pc(fixture::SoundSave());
    Money(pc)->setValue(2);
    const QString other = pc.folder.filePath("blue.sav");
    PcWithSave::WriteFile(other, fixture::SoundSave());
    {
        QuestionAnswer save(QMessageBox::Save);
        EXPECT_TRUE(pc.window->OpenSave(other));
    }
    EXPECT_EQ(pc.FileBytes()[0x25F5], 0x02);
    EXPECT_TRUE(pc.window->windowTitle().startsWith("blue.sav"));
    EXPECT_FALSE(pc.window->UndoAction()->isEnabled());
}

// The findings follow each edit, and one activated goes to its field.
TEST(Window, TheFindingsFollowAnEditAndLeadToTheirField) {
    std::vector<uint8_t> image = fixture::PartyOfThreeAndBoxes();
    image[0x2F34 + 33] = 9;  // BULBA at level 9 with the experience of level 5
    fixture::SealMainData(image);
    PcWithSave pc(image);
    QListWidget* findings = pc.window->Findings()->List();
    ASSERT_GE(findings->count(), 1);
    QListWidgetItem* first = findings->item(0);
    EXPECT_TRUE(first->text().startsWith("Party, slot 1: BULBASAUR BULBA — level 9 but experience 135 gives level 5"))
        << first->text().toStdString();
    pc.window->Pages()->setCurrentWidget(pc.window->Trainer());
    emit findings->itemActivated(first);
    EXPECT_EQ(pc.window->Pages()->currentWidget(), pc.window->Member());
    EXPECT_EQ(pc.window->Choice().Chosen(), save::MemberSlot::Party(0));
    auto* level = qobject_cast<QSpinBox*>(pc.window->Member()->FieldOf("level"));
    EXPECT_TRUE(level->hasFocus());
    level->setValue(5);
    for (int i = 0; i < findings->count(); ++i) EXPECT_FALSE(findings->item(i)->text().contains("— level 9"));
    pc.Undo();
    EXPECT_TRUE(findings->item(0)->text().contains("— level 9"));
}

// Where the finding names the game's value, one command puts it in.
TEST(Window, AFindingsFixPutsInTheGamesValueAsOneStep) {
    std::vector<uint8_t> image = fixture::PartyOfThreeAndBoxes();
    image[0x2F34 + 33] = 9;  // BULBA at level 9 with the experience of level 5
    fixture::SealMainData(image);
    PcWithSave pc(image);
    QListWidget* findings = pc.window->Findings()->List();
    findings->setCurrentRow(0);
    pc.window->Findings()->FixChosen();
    EXPECT_EQ(pc.Bytes()[0x2F34 + 33], 5);
    EXPECT_EQ(pc.UndoText(), "&Undo: the game's value for Party, slot 1: BULBASAUR BULBA, level 9");
    for (int i = 0; i < findings->count(); ++i) EXPECT_FALSE(findings->item(i)->text().contains("— level 9"));
    pc.Undo();
    EXPECT_EQ(pc.Bytes()[0x2F34 + 33], 9);
}

// A member whose stored types are not its species' is found, and the fix
// puts in the species' types, which the game would write at an evolution.
TEST(Window, AFindingOfOtherTypesIsFixedWithTheSpecies) {
    std::vector<uint8_t> image = fixture::PartyOfThreeAndBoxes();
    image[0x2F34 + 44 + 5] = image[0x2F34 + 44 + 6] = 0x00;  // IVY, a BULBASAUR, as NORMAL
    fixture::SealMainData(image);
    PcWithSave pc(image);
    QListWidget* findings = pc.window->Findings()->List();
    ASSERT_GE(findings->count(), 1);
    EXPECT_EQ(findings->item(0)->text(),
              "Party, slot 2: BULBASAUR IVY — types NORMAL, not its species' GRASS / POISON: the game battles with the stored types until it evolves");
    findings->setCurrentRow(0);
    pc.window->Findings()->FixChosen();
    EXPECT_EQ(pc.Bytes()[0x2F34 + 44 + 5], 0x16);
    EXPECT_EQ(pc.Bytes()[0x2F34 + 44 + 6], 0x03);
    for (int i = 0; i < findings->count(); ++i) EXPECT_FALSE(findings->item(i)->text().startsWith("party.2")) << i;
}

// Every control a user can reach is named for a screen reader, and a
// labelled one exactly as its label reads.
TEST(Window, EveryControlIsNamedAsItsLabelReads) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    for (int page = 0; page < pc.window->Pages()->count(); ++page) {
        pc.window->Pages()->setCurrentIndex(page);
        for (QLabel* label : pc.window->findChildren<QLabel*>()) {
            if (label->buddy()) {
                EXPECT_EQ(label->buddy()->accessibleName(), pc::Spoken(label->text())) << label->text().toStdString();
            }
        }
        for (QWidget* w : pc.window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus || w->inherits("QTabBar") || w->inherits("QTabWidget"))
                continue;  // the tabs are named by their texts
            if (w->inherits("QLineEdit") && w->parentWidget() && (w->parentWidget()->inherits("QAbstractSpinBox") ||
                                                                  w->parentWidget()->inherits("QComboBox")))
                continue;  // the text field inside a named spin box or chooser
            if (w->inherits("QAbstractScrollArea") && !w->inherits("QAbstractItemView")) continue;
            const QString name = w->accessibleName().isEmpty() && qobject_cast<QAbstractButton*>(w)
                                     ? pc::Spoken(qobject_cast<QAbstractButton*>(w)->text())
                                     : w->accessibleName();
            EXPECT_FALSE(name.isEmpty()) << w->metaObject()->className() << " on page " << page;
        }
    }
}

// The Czech translation is built into the program and chosen by the locale.
TEST(Window, SpeaksCzechWhereTheLocaleIsCzech) {
    QTranslator czech;
    ASSERT_TRUE(czech.load(QLocale(QLocale::Czech), "quorvane-pc", "_", ":/i18n"));
    QApplication::installTranslator(&czech);
    {
        PcWithSave pc(fixture::SoundSave());
        EXPECT_EQ(pc.window->Pages()->tabText(0), "Trenér");
        EXPECT_EQ(pc.window->windowTitle(), "red.sav[*] — Pokemon Red/Blue — Quorvane PC");
        Money(pc)->setValue(5000);
        EXPECT_EQ(pc.UndoText(), "&Zpět: peníze 3000 → 5000");
    }
    QApplication::removeTranslator(&czech);
}

}  // namespace
