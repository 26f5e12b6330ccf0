#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "pc/BoxesPage.h"
#include "pc/MemberPage.h"
#include "pc/NoticeBar.h"
#include "pc/RefusalWording.h"
#include "pc/TrainerPage.h"
#include "tests/pc/PcWithSave.h"
#include "tests/pc/PlaceAnswer.h"
#include "ui/NotificationLabel.h"

namespace {

using pc::Lasts;
using pc::Tone;
using save::MemberSlot;

// The label of the message bar that a screen reader hears.
NotificationLabel* Line(PcWithSave& pc) {
    for (QLabel* label : pc.window->Notice()->findChildren<QLabel*>())
        if (auto* line = dynamic_cast<NotificationLabel*>(label)) return line;
    ADD_FAILURE() << "the message bar has no notification label";
    return nullptr;
}

// The line a screen reader meets the message bar by: a notification named
// by the message.
QAccessibleInterface* MessageLine(PcWithSave& pc) {
    NotificationLabel* line = Line(pc);
    return line ? QAccessible::queryAccessibleInterface(line) : nullptr;
}

QSpinBox* Hp(PcWithSave& pc) {
    for (QSpinBox* box : pc.window->Member()->findChildren<QSpinBox*>())
        if (box->accessibleName() == "HP") return box;
    ADD_FAILURE() << "no field named HP";
    return new QSpinBox(pc.window.get());
}

// Each action's message, its tone, and what a screen reader meets: the same
// sentence on a notification, waiting to be announced.
TEST(Messages, EachActionIsSaidInItsToneOnANotification) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    pc::NoticeBar* notice = pc.window->Notice();
    struct Case {
        const char* action;
        std::function<void()> act;
        const char* says;
        Tone tone;
    };
    const Case cases[] = {
        {"a refused edit",
         [&] {
             pc.window->Choice().Choose(MemberSlot::Party(1));
             Hp(pc)->setValue(999);
         },
         "Not changed: the HP (party.2.hp) takes 0 to ", Tone::Error},
        {"a cut",
         [&] {
             boxes->FocusSlot(MemberSlot::Party(1));
             boxes->CutChosen();
         },
         "Party, slot 2: BULBASAUR IVY, level 5 cut: choose a slot and paste to move it there.", Tone::Hint},
        {"a paste",
         [&] {
             boxes->ShowBox(1);
             boxes->FocusSlot(MemberSlot::Box(1, 3));
             boxes->PasteOnChosen();
         },
         "BULBASAUR IVY moved to Box 2, slot 4.", Tone::Done},
        {"a paste with nothing cut", [&] { boxes->PasteOnChosen(); }, "Nothing is cut: cut a member first.", Tone::Error},
        {"a write", [&] { pc.window->WriteSave(); }, "Written: red.sav.", Tone::Done},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(notice->Text().startsWith(QString::fromUtf8(c.says))) << c.action << ": " << notice->Text().toStdString();
        EXPECT_EQ(notice->ShownTone(), c.tone) << c.action;
        QAccessibleInterface* line = MessageLine(pc);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->role(), QAccessible::Notification) << c.action;
        EXPECT_EQ(line->text(QAccessible::Name), notice->Text()) << c.action;
        EXPECT_TRUE(Line(pc)->Waiting()) << c.action;
    }
}

// A message leaves once what it spoke of is gone: an error and "Written"
// at the next change, an undo's among them, which says itself; a cut's hint
// when the cut ends; a torn write's warning stays until another message
// comes.
TEST(Messages, AMessageLeavesWithWhatItSpokeOf) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::NoticeBar* notice = pc.window->Notice();
    auto* money = qobject_cast<QSpinBox*>(pc.window->Trainer()->FieldOf("trainer.money"));

    pc.window->Boxes()->PasteOnChosen();
    ASSERT_FALSE(notice->Text().isEmpty());
    money->setValue(4000);
    EXPECT_EQ(notice->Text(), "") << "an error stayed after an edit succeeded";

    ASSERT_TRUE(pc.window->WriteSave());
    ASSERT_TRUE(notice->Text().startsWith("Written"));
    pc.Undo();
    EXPECT_EQ(notice->Text(), "Undone: money 3000 → 4000.") << "\"Written\" stayed after an undo, or the undo was not said";
    pc.Redo();
    EXPECT_EQ(notice->Text(), "Redone: money 3000 → 4000.");

    pc.window->Boxes()->FocusSlot(MemberSlot::Party(2));
    pc.window->Boxes()->CutChosen();
    ASSERT_TRUE(notice->Text().contains("cut:"));
    money->setValue(4100);
    EXPECT_TRUE(notice->Text().contains("cut:")) << "the hint left while the member is still cut";
    pc.window->Choice().SetCut({});
    EXPECT_EQ(notice->Text(), "") << "the hint stayed after the cut ended";

    notice->Say("The last write of this save did not finish.", Tone::Warning, Lasts::UntilReplaced);
    money->setValue(4200);
    EXPECT_EQ(notice->Text(), "The last write of this save did not finish.");
    EXPECT_EQ(notice->ShownTone(), Tone::Warning);
}

// The note that the boxes were never formatted is said where it shows, once:
// as the Party and boxes page is first shown with it, not again as the page
// comes back; with the load's own words when the page is shown as the save
// opens.
TEST(Messages, TheNoteOfBoxesNeverFormattedIsSaidOnceWhereItShows) {
    const QString note = "You have not changed boxes in the game yet. At the first change the game empties every box "
                         "but the current one, so they are shown empty, as it will make them. A member put into "
                         "another box here is kept: the boxes are formatted first, as the game would.";
    std::vector<uint8_t> image = fixture::SoundSave();
    image[0x284C] = 0x00;  // box 1 current, boxes never changed
    fixture::SealMainData(image);
    PcWithSave pc(image);
    pc::NoticeBar* notice = pc.window->Notice();
    QApplication::processEvents();
    EXPECT_FALSE(notice->Text().contains(note)) << "said behind the Trainer page";

    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    QApplication::processEvents();
    EXPECT_EQ(notice->Text(), note);
    EXPECT_EQ(notice->ShownTone(), Tone::Hint);
    EXPECT_TRUE(Line(pc)->Waiting());

    notice->Clear();
    pc.window->Pages()->setCurrentWidget(pc.window->Trainer());
    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    QApplication::processEvents();
    EXPECT_EQ(notice->Text(), "") << "said again as the page came back";

    ASSERT_TRUE(pc.window->OpenSave(pc.path));
    QApplication::processEvents();
    EXPECT_EQ(notice->Text(), note) << "the load into the page shown did not say it, or said it twice";
}

// A member pasted back onto its own slot moves nowhere: no step, and no
// "moved" said for it.
TEST(Messages, APasteOntoTheCutSlotSaysNoMove) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    boxes->FocusSlot(MemberSlot::Party(1));
    boxes->CutChosen();
    boxes->PasteOnChosen();
    EXPECT_EQ(pc.window->Notice()->Text(), "");
    EXPECT_TRUE(pc.window->Choice().Cut().empty());
    EXPECT_FALSE(pc.window->UndoAction()->isEnabled());
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// An emptied message bar is no tab stop and says nothing: no notification
// waits to be announced.
TEST(Messages, AnEmptiedBarIsSilentAndNoTabStop) {
    PcWithSave pc(fixture::SoundSave());
    pc::NoticeBar* notice = pc.window->Notice();
    notice->Say("Nothing is cut: cut a member first.");
    notice->Clear();
    NotificationLabel* line = Line(pc);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->Waiting());
    EXPECT_EQ(line->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(MessageLine(pc)->text(QAccessible::Name), "");
}

// Move to… takes its destination from a chooser a screen reader follows,
// and the move is said with where the member went.
TEST(Messages, AMoveToIsChosenAloudAndSaid) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    boxes->FocusSlot(MemberSlot::Party(2));
    PlaceAnswer box3([](const QStringList& offered) { return offered.value(3); });  // the party, box 1, box 2, box 3
    boxes->MoveChosenTo();
    ASSERT_TRUE(box3.asked) << "the destination is no chooser a screen reader follows";
    EXPECT_EQ(box3.named, "Move Party, slot 3: BULBASAUR VENUS, level 5 to:");
    EXPECT_EQ(pc.window->Notice()->Text(), "BULBASAUR VENUS moved to Box 3, slot 8.");
}

// A refusal names its field in the window's words, whichever object of the
// member or the trainer it lies in, with the key beside it; a key of no
// field as it is.
TEST(Messages, ARefusalNamesItsFieldInWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"party.2.hp", "the HP (party.2.hp)"},
        {"party.2.stats.hp", "the max HP (party.2.stats.hp)"},
        {"boxes.3.1.dvs.attack", "the Attack DV (boxes.3.1.dvs.attack)"},
        {"party.1.stat_exp.speed", "the Speed stat experience (party.1.stat_exp.speed)"},
        {"daycare.moves.3.pp", "the PP (daycare.moves.3.pp)"},
        {"party.1.moves.2.pp_ups", "the PP Ups (party.1.moves.2.pp_ups)"},
        {"party.4.level", "the level (party.4.level)"},
        {"trainer.money", "the money (trainer.money)"},
        {"trainer.play_time.minutes", "the minutes (trainer.play_time.minutes)"},
        {"bag.3", "bag.3"},
    };
    for (const auto& [key, words] : cases) {
        const save::Refusal refusal{key, "300", 0, 255, save::Reason::OutOfRange};
        EXPECT_EQ(pc::RefusalText(refusal).toStdString(), "Not changed: " + std::string(words) + " takes 0 to 255, not 300.");
    }
}

}  // namespace
