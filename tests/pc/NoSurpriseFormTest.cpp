// Quorvane PC never crashes and never acts behind the player's back:
// quitting after an edit, a cut carried into another save, a release or a
// clearing with no question, a file that is no save.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "pc/BoxesPage.h"
#include "pc/MemberPage.h"
#include "pc/NoticeBar.h"
#include "pc/SlotButton.h"
#include "pc/TrainerPage.h"
#include "tests/pc/PcWithSave.h"
#include "tests/pc/QuestionAnswer.h"

namespace {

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
        window->Choice().SetCut(save::MemberSlot::Party(1));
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

}  // namespace
