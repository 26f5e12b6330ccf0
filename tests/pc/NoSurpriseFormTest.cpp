// Quorvane PC never crashes and never acts behind the player's back:
// quitting after an edit, a cut carried into another save, a release or a
// clearing with no question, a file that is no save.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "pc/BoxesPage.h"
#include "pc/HallOfFamePage.h"
#include "pc/ItemsPage.h"
#include "pc/NewMemberDialog.h"
#include "pc/MemberPage.h"
#include "pc/NoticeBar.h"
#include "pc/SlotButton.h"
#include "pc/TrainerPage.h"
#include "tests/pc/PcWithSave.h"
#include "tests/pc/QuestionAnswer.h"

namespace {

using save::MemberSlot;

// Quitting after an edit drops the undo steps while the window goes: none
// of what listened to them may be gone by then. Fifty rounds, as a crash
// that depends on what the freed memory holds shows only now and then; the
// sanitizer build shows any touch of freed memory at once.
TEST(NoSurprise, QuittingAfterAnEditFiftyTimesInARowTouchesNothingFreed) {
    QTemporaryDir folder;
    const QString path = folder.filePath("red.sav");
    PcWithSave::WriteFile(path, fixture::PartyOfThreeAndBoxes());
    for (int round = 0; round < 50; ++round) {
        auto window = std::make_unique<pc::MainWindow>();
        window->show();
        ASSERT_TRUE(window->OpenSave(path));
        qobject_cast<QSpinBox*>(window->Trainer()->FieldOf("trainer.money"))->setValue(round + 1);
        window->Choice().SetCut({save::MemberSlot::Party(1)});
        QuestionAnswer discard("Discard");
        ASSERT_TRUE(window->close());
        ASSERT_TRUE(discard.asked);
        window.reset();
    }
}

// A cut belongs to the save it was made in: another save opened shows no
// slot cut, and a paste there moves nothing.
TEST(NoSurprise, ACutEndsWhenAnotherSaveOpens) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    boxes->FocusSlot(save::MemberSlot::Party(2));
    boxes->CutChosen();
    ASSERT_TRUE(boxes->ButtonOf(save::MemberSlot::Party(2))->IsCut());
    const QString other = pc.folder.filePath("blue.sav");
    PcWithSave::WriteFile(other, fixture::PartyOfThreeAndBoxes());
    ASSERT_TRUE(pc.window->OpenSave(other));
    EXPECT_FALSE(boxes->ButtonOf(save::MemberSlot::Party(2))->IsCut());
    boxes->FocusSlot(save::MemberSlot::Party(0));
    boxes->PasteOnChosen();
    EXPECT_TRUE(SameBytes(pc.Bytes(), fixture::PartyOfThreeAndBoxes()));
    EXPECT_FALSE(pc.window->UndoAction()->isEnabled());
    EXPECT_EQ(pc.window->Notice()->Text(), "Nothing is cut: cut a member first.");
}

// Delete asks before it releases, naming the member; so does clearing the
// Hall of Fame (the Hall of Fame page's own test).
TEST(NoSurprise, DeleteOnASlotAsksBeforeItReleases) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    pc.window->Boxes()->FocusSlot(save::MemberSlot::Party(1));
    QuestionAnswer cancel("Cancel");
    QTest::keyClick(pc.window->Boxes()->ButtonOf(save::MemberSlot::Party(1)), Qt::Key_Delete);
    EXPECT_TRUE(cancel.asked);
    EXPECT_TRUE(cancel.said.startsWith("Release Party, slot 2: BULBASAUR IVY, level 5?")) << cancel.said.toStdString();
    EXPECT_TRUE(cancel.offered.contains("&Release"));
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

std::vector<uint8_t> Noise(size_t size, uint32_t seed) {
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes) b = uint8_t((seed = seed * 1103515245 + 12345) >> 16);
    return bytes;
}

// A file the terminal program refuses to load is refused here with the same
// verdict, and the window keeps the save it had; a file of another length
// than the games write is named by its length.
struct FileCase {
    const char* what;
    std::vector<uint8_t> bytes;
    bool opens;
    const char* says;
};

TEST(NoSurprise, AFileThatIsNoSaveIsRefusedAsTheTerminalProgramRefusesIt) {
    std::vector<uint8_t> png = Noise(20000, 7);
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::copy(std::begin(signature), std::end(signature), png.begin());
    std::vector<uint8_t> named = Noise(32768, 1);
    named[0x2598 + 3] = 0x50;  // noise whose player's name ends: the game takes it for a save
    const FileCase cases[] = {
        {"random 32 KiB", Noise(32768, 1), false, "The game sees no save in this file"},
        {"a PNG picture", png, false, "The game sees no save in this file"},
        {"noise with a player's name", named, true, "The game refuses this save's checksum"},
        {"a blank file", std::vector<uint8_t>(32768, 0xFF), false, "No game has been saved in this file yet"},
        {"100 bytes", std::vector<uint8_t>(100, 0x50), false, "a save has 13604 to 50000 bytes. This file is 100 bytes."},
        {"a truncated save", fixture::SoundSave(16384), true,
         "This file is 16 KiB, not the 32 KiB the games write. Boxes 2 to 12 are not in it"},
        {"a longer save", fixture::SoundSave(40000), true, "This file is 39.1 KiB, not the 32 KiB the games write."},
    };
    for (const FileCase& c : cases) {
        PcWithSave pc(fixture::PartyOfThreeAndBoxes());
        const QString other = pc.folder.filePath("other.sav");
        PcWithSave::WriteFile(other, c.bytes);
        save::SaveDocument terminal;
        const save::LoadCheck check = terminal.Load(other.toStdString());
        ASSERT_EQ(c.opens, save::TakesImage(check.verdict) && check.game == save::GameSees::ASave) << c.what;
        EXPECT_EQ(pc.window->OpenSave(other), c.opens) << c.what;
        EXPECT_TRUE(pc.window->Notice()->Text().contains(c.says)) << c.what << ": " << pc.window->Notice()->Text().toStdString();
        if (!c.opens) {
            EXPECT_TRUE(pc.window->Notice()->Text().startsWith("other.sav was not opened.")) << c.what;
            EXPECT_TRUE(pc.window->windowTitle().startsWith("red.sav")) << c.what;
            EXPECT_TRUE(SameBytes(pc.Bytes(), fixture::PartyOfThreeAndBoxes())) << c.what;
        }
    }
}

// An empty slot shows an empty page, not the fields of the member before.
TEST(NoSurprise, AnEmptySlotShowsNoFieldsOfTheMemberBefore) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Pages()->setCurrentWidget(pc.window->Member());
    pc.window->Choice().Choose(save::MemberSlot::Party(1));
    QWidget* nickname = pc.window->Member()->FieldOf("nickname");
    ASSERT_TRUE(nickname->isVisible());
    pc.window->Choice().Choose(save::MemberSlot::Party(4));
    EXPECT_FALSE(nickname->isVisible());
    for (QLabel* label : pc.window->Member()->findChildren<QLabel*>()) {
        if (label->isVisible()) {
            EXPECT_FALSE(label->text().contains("IVY")) << label->text().toStdString();
        }
    }
}

// A number typed beyond what a field takes is refused in words, and the
// field shows the save's value again; never cut to fit without a word.
TEST(NoSurprise, ANumberTypedBeyondAFieldsRangeIsRefusedInWords) {
    PcWithSave pc(fixture::SoundSave());
    auto* money = qobject_cast<QSpinBox*>(pc.window->Trainer()->FieldOf("trainer.money"));
    money->setFocus();
    money->selectAll();
    QTest::keyClicks(money, "1234567");
    QTest::keyClick(money, Qt::Key_Return);
    EXPECT_EQ(pc.window->Notice()->Text(), "Not changed: Money takes 0 to 999999, not 1234567.");
    EXPECT_EQ(money->value(), 3000);
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    // Typed within the range, it is taken as typed.
    money->selectAll();
    QTest::keyClicks(money, "123456");
    QTest::keyClick(money, Qt::Key_Return);
    EXPECT_EQ(pc.Bytes()[0x25F3], 0x12);
}

// A save a write could not go into is said at open, with the way to keep
// the changes; a save that may be written says nothing of it.
TEST(NoSurprise, ASaveThatCannotBeWrittenIsSaidAtOpenPointingToWriteAs) {
    PcWithSave pc(fixture::SoundSave());
    EXPECT_FALSE(pc.window->Notice()->Text().contains("cannot be written")) << pc.window->Notice()->Text().toStdString();
    ASSERT_TRUE(QFile::setPermissions(pc.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(pc.window->OpenSave(pc.path));
    const QString said = pc.window->Notice()->Text();
    EXPECT_TRUE(said.contains("This save cannot be written where it is")) << said.toStdString();
    EXPECT_TRUE(said.contains("File, Write as… (Ctrl+Shift+S)")) << said.toStdString();
    const QString elsewhere = pc.folder.filePath("copy.sav");
    ASSERT_TRUE(pc.window->WriteSaveAs(elsewhere));
    ASSERT_TRUE(pc.window->OpenSave(elsewhere));
    EXPECT_FALSE(pc.window->Notice()->Text().contains("cannot be written"));
}

// A Hall of Fame the game shows empty (a count of 0, whatever its teams'
// bytes hold) offers nothing to clear, and its page changes nothing.
TEST(NoSurprise, AnEmptyHallOfFameHasNothingToClear) {
    std::vector<uint8_t> image = fixture::SoundSave();
    image[0x0598] = 0x54, image[0x0599] = 50;  // a team's bytes left behind a count of 0
    fixture::SealMainData(image);
    PcWithSave pc(image);
    pc.window->Pages()->setCurrentWidget(pc.window->HallOfFame());
    QPushButton* clear = nullptr;
    for (QPushButton* b : pc.window->HallOfFame()->findChildren<QPushButton*>())
        if (b->accessibleName() == "Clear the Hall of Fame") clear = b;
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->isEnabled());
    clear->click();
    EXPECT_EQ(pc.window->CurrentSession().Undo()->count(), 0);
    EXPECT_FALSE(pc.window->isWindowModified());
}

// A name typed that is no item is said so, and the nearest is put in its
// place for the next Add; what was typed for one save is gone in the next.
TEST(NoSurprise, AnUnknownItemOffersTheNearestAndIsForgottenInTheNextSave) {
    PcWithSave pc(fixture::SoundSave());
    pc::ItemsPage* items = pc.window->Items();
    pc.window->Pages()->setCurrentWidget(items);
    QComboBox* newItem = nullptr;
    QPushButton* add = nullptr;
    for (QComboBox* c : items->findChildren<QComboBox*>())
        if (c->accessibleName() == "New item (Bag)") newItem = c;
    for (QPushButton* b : items->findChildren<QPushButton*>())
        if (b->accessibleName() == "Add (Bag)") add = b;
    ASSERT_TRUE(newItem && add);
    newItem->setEditText("POTOIN");
    add->click();
    EXPECT_EQ(pc.window->CurrentSession().Undo()->count(), 0);
    EXPECT_EQ(pc.window->Notice()->Text(), "POTOIN is no item of these games. The nearest, POTION, is put in its place: "
                                           "Add takes it.");
    EXPECT_EQ(newItem->currentText(), "POTION");
    add->click();
    EXPECT_EQ(pc.UndoText(), "&Undo: Bag: add POTION ×1");

    newItem->setEditText("ANTIDOTE");
    {
        QuestionAnswer discard(QMessageBox::Discard);
        ASSERT_TRUE(pc.window->OpenSave(pc.path));
    }
    EXPECT_EQ(newItem->currentText(), "");
}

// Answers the New member dialog with a species and the DVs chosen by their
// entry (0 at random, 1 the best), and keeps its title.
class NewMemberDialogAnswer {
public:
    NewMemberDialogAnswer(const QString& species, int dvs) {
        QObject::connect(&watch_, &QTimer::timeout, [this, species, dvs] {
            auto* dialog = qobject_cast<pc::NewMemberDialog*>(QApplication::activeModalWidget());
            if (!dialog || asked) return;
            asked = true;
            title = dialog->windowTitle();
            for (QLabel* l : dialog->findChildren<QLabel*>()) said << l->text();
            const QList<QComboBox*> choosers = dialog->findChildren<QComboBox*>();
            for (QComboBox* c : choosers) {
                if (c->accessibleName() == "Species") c->setEditText(species);
                if (c->accessibleName() == "DVs") {
                    for (int i = 0; i < c->count(); ++i) offered << c->itemText(i);
                    c->setCurrentIndex(dvs);
                }
            }
            dialog->accept();
        });
        watch_.start(10);
    }
    bool asked = false;
    QString title;
    QStringList said, offered;

private:
    QTimer watch_;
};

// The New member dialog's title is short enough to show whole, says where
// the member goes inside, and offers the DVs at random, as the game draws
// them, or the best; the DVs given are said once it is made.
TEST(NoSurprise, ANewMembersDvsAreChosenAndSaid) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    pc.window->Boxes()->FocusSlot(MemberSlot::Party(3));
    {
        NewMemberDialogAnswer best("PIKACHU", 1);
        pc.window->Boxes()->NewMemberInChosen();
        ASSERT_TRUE(best.asked);
        EXPECT_EQ(best.title, "New member");
        EXPECT_TRUE(best.said.contains("A new member for Party, slot 4, as the game makes one it gives you."))
            << best.said.join(" | ").toStdString();
        EXPECT_EQ(best.offered, (QStringList{"At random, as the game draws them for a new Pokemon", "The best: 15 each"}));
    }
    const save::Member made = *pc.window->CurrentSession().Document().GetMember(MemberSlot::Party(3));
    EXPECT_EQ(made.record.dvs, (save::Dvs{15, 15, 15, 15}));
    EXPECT_EQ(pc.window->Notice()->Text(), "New member: Party, slot 4: PIKACHU PIKACHU, level 5. Its DVs are the best: "
                                           "Attack 15, Defense 15, Speed 15, Special 15, HP 15.");
    pc.window->Boxes()->FocusSlot(MemberSlot::Party(4));
    {
        NewMemberDialogAnswer random("PIKACHU", 0);
        pc.window->Boxes()->NewMemberInChosen();
        ASSERT_TRUE(random.asked);
    }
    const save::Dvs d = pc.window->CurrentSession().Document().GetMember(MemberSlot::Party(4))->record.dvs;
    EXPECT_EQ(pc.window->Notice()->Text(),
              QString("New member: Party, slot 5: PIKACHU PIKACHU, level 5. Its DVs, drawn at random as the game draws "
                      "them: Attack %1, Defense %2, Speed %3, Special %4, HP %5.")
                  .arg(d.attack)
                  .arg(d.defense)
                  .arg(d.speed)
                  .arg(d.special)
                  .arg(8 * (d.attack % 2) + 4 * (d.defense % 2) + 2 * (d.speed % 2) + d.special % 2));
}

// Yellow's Pikachu's happiness is shown with what the game does with it at
// that value, and whom it keeps it for: a PIKACHU of the player's.
TEST(NoSurprise, HappinessIsShownWithWhatTheGameDoesWithIt) {
    std::vector<uint8_t> image = fixture::SoundSave();
    image[0x271C] = 90, image[0x271D] = 128;
    image[0x29C3] = 0x54;  // Yellow's starter
    fixture::SealMainData(image);
    PcWithSave yellow(image);
    auto* happiness = qobject_cast<QSpinBox*>(yellow.window->Trainer()->FieldOf("pikachu"));
    ASSERT_TRUE(happiness);
    EXPECT_EQ(happiness->accessibleDescription().toStdString(),
              "At 90 a level up adds 5, walking adds 2 now and then, a deposit in the PC takes 3 and fainting 1. Melanie "
              "in Cerulean gives her Bulbasaur from 147; a new game starts at 90. No party member is the game's "
              "Pikachu now (a PIKACHU with the player's OT name and ID), so nothing changes it.");
    image[0x2F2D] = image[0x2F34] = 0x54;  // the party's BULBASAUR, the player's own, becomes a PIKACHU
    fixture::SealMainData(image);
    PcWithSave withPikachu(image);
    happiness = qobject_cast<QSpinBox*>(withPikachu.window->Trainer()->FieldOf("pikachu"));
    happiness->setValue(150);
    EXPECT_EQ(happiness->accessibleDescription().toStdString(),
              "At 150 a level up adds 3, walking adds 1 now and then, a deposit in the PC takes 3 and fainting 1. "
              "Melanie in Cerulean gives her Bulbasaur from 147; a new game starts at 90. The game keeps it for "
              "BULBA, party slot 1.");
}

}  // namespace
