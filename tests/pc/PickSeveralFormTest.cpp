// Several members picked on the Party and boxes page, by Ctrl and Shift
// with a click, Shift with the arrows and Ctrl+Space, then moved (Move
// to…, cut and paste, a drag), released or exported together: each change
// one step of the model's verb for several members.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include "pc/BoxesPage.h"
#include "pc/NoticeBar.h"
#include "pc/SlotButton.h"
#include "save/SaveDocument.h"
#include "support/SoundSave.h"
#include "tests/pc/PcWithSave.h"
#include "tests/pc/PlaceAnswer.h"
#include "tests/pc/QuestionAnswer.h"

namespace pick_several_test {

using save::MemberSlot;

std::vector<uint8_t> ByTheModel(const std::vector<uint8_t>& image,
                                const std::function<save::EditVerdict(save::SaveDocument&)>& verb) {
    save::SaveDocument document;
    document.LoadBytes(image);
    EXPECT_FALSE(verb(document).has_value());
    const auto bytes = document.Bytes();
    return {bytes.begin(), bytes.end()};
}

// The page shown, with box 2 (3 members) on it.
pc::BoxesPage* ShownWithBox2(PcWithSave& pc) {
    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    boxes->ShowBox(1);
    return boxes;
}

QString NameOf(pc::BoxesPage* boxes, const MemberSlot& slot) { return boxes->ButtonOf(slot)->accessibleName(); }

// Ctrl+click adds a member to those picked (the slot chosen before it
// first), Shift+click every member from there to the slot clicked; a
// screen reader hears how many, and each slot's name says it is chosen.
TEST(PickSeveral, CtrlAndShiftClicksPickMembersAndSaySo) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = ShownWithBox2(pc);
    boxes->FocusSlot(MemberSlot::Party(0));
    QTest::mouseClick(boxes->ButtonOf(MemberSlot::Party(2)), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(pc.window->Choice().Picked(), (std::vector{MemberSlot::Party(0), MemberSlot::Party(2)}));
    EXPECT_EQ(pc.window->Notice()->Text(), "2 members chosen");
    EXPECT_EQ(NameOf(boxes, MemberSlot::Party(0)), "Party, slot 1: BULBASAUR BULBA, level 5, chosen");
    EXPECT_EQ(NameOf(boxes, MemberSlot::Party(1)), "Party, slot 2: BULBASAUR IVY, level 5");

    // From the Ctrl+click's slot, past the empty slots and the empty Day Care, into the box.
    QTest::mouseClick(boxes->ButtonOf(MemberSlot::Box(1, 1)), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(pc.window->Choice().Picked(), (std::vector{MemberSlot::Party(2), MemberSlot::Box(1, 0), MemberSlot::Box(1, 1)}));
    EXPECT_EQ(pc.window->Notice()->Text(), "3 members chosen");
    EXPECT_EQ(NameOf(boxes, MemberSlot::Party(0)), "Party, slot 1: BULBASAUR BULBA, level 5");
    EXPECT_EQ(NameOf(boxes, MemberSlot::Box(1, 1)), "Box 2, slot 2: BULBASAUR BULBA, level 5, chosen");

    // Ctrl+click on a member picked takes it away; a plain click picks none.
    QTest::mouseClick(boxes->ButtonOf(MemberSlot::Box(1, 0)), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(pc.window->Notice()->Text(), "2 members chosen");
    QTest::mouseClick(boxes->ButtonOf(MemberSlot::Box(1, 2)), Qt::LeftButton);
    EXPECT_TRUE(pc.window->Choice().Picked().empty());
    EXPECT_EQ(NameOf(boxes, MemberSlot::Party(2)), "Party, slot 3: BULBASAUR VENUS, level 5");
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// Shift with the arrows picks along the grid; Move to… moves them all to
// the place chosen as one step of the model's MoveMembers, which undo
// takes back whole.
TEST(PickSeveral, ShiftArrowsPickAndMoveToMovesThemAsOneStep) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = ShownWithBox2(pc);
    boxes->FocusSlot(MemberSlot::Box(1, 0));
    QTest::keyClick(boxes->ButtonOf(MemberSlot::Box(1, 0)), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(boxes->ButtonOf(MemberSlot::Box(1, 1)), Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(pc.window->Choice().Picked(), (std::vector{MemberSlot::Box(1, 0), MemberSlot::Box(1, 1), MemberSlot::Box(1, 2)}));
    EXPECT_EQ(pc.window->Notice()->Text(), "3 members chosen");
    EXPECT_TRUE(boxes->ButtonOf(MemberSlot::Box(1, 2))->hasFocus());
    {
        PlaceAnswer box3([](const QStringList&) { return QStringLiteral("Box 3 (7 of 20)"); });
        boxes->MoveChosenTo();
        ASSERT_TRUE(box3.asked);
        EXPECT_EQ(box3.openedOn, "Party (3 of 6)") << "the first place with room for all three";
    }
    const auto expected = ByTheModel(pc.original, [](save::SaveDocument& d) {
        return d.MoveMembers({MemberSlot::Box(1, 0), MemberSlot::Box(1, 1), MemberSlot::Box(1, 2)}, MemberSlot::Box(2, 0));
    });
    EXPECT_TRUE(SameBytes(pc.Bytes(), expected));
    EXPECT_EQ(pc.UndoText(), "&Undo: move 3 members to box 3");
    EXPECT_EQ(pc.window->Notice()->Text(), "3 members moved to box 3.");
    EXPECT_TRUE(pc.window->Choice().Picked().empty()) << "slots picked outlived the members they named";
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// Members picked by Ctrl+Space, cut, and pasted onto a slot of another
// place go there after its members; dragged, they go where they are dropped.
TEST(PickSeveral, CutAndPasteAndADragMoveEveryMemberPicked) {
    const std::vector<MemberSlot> picked{MemberSlot::Party(1), MemberSlot::Box(1, 2)};
    const auto expected = ByTheModel(fixture::PartyOfThreeAndBoxes(), [&](save::SaveDocument& d) {
        return d.MoveMembers(picked, MemberSlot::Box(2, 0));
    });
    {
        PcWithSave pc(fixture::PartyOfThreeAndBoxes());
        pc::BoxesPage* boxes = ShownWithBox2(pc);
        boxes->FocusSlot(MemberSlot::Party(1));
        QTest::keyClick(boxes->ButtonOf(MemberSlot::Party(1)), Qt::Key_Space, Qt::ControlModifier);
        boxes->FocusSlot(MemberSlot::Box(1, 2));
        QTest::keyClick(boxes->ButtonOf(MemberSlot::Box(1, 2)), Qt::Key_Space, Qt::ControlModifier);
        ASSERT_EQ(pc.window->Choice().Picked(), picked);
        boxes->CutChosen();
        EXPECT_TRUE(boxes->ButtonOf(MemberSlot::Party(1))->IsCut());
        EXPECT_TRUE(pc.window->Notice()->Text().startsWith("2 members cut: BULBASAUR IVY, BULBASAUR BULBA."));
        boxes->FocusSlot(MemberSlot::Box(2, 3));
        boxes->PasteOnChosen();
        EXPECT_TRUE(SameBytes(pc.Bytes(), expected));
        EXPECT_EQ(pc.UndoText(), "&Undo: move 2 members to box 3");
        EXPECT_TRUE(pc.window->Choice().Cut().empty());
    }
    {
        PcWithSave pc(fixture::PartyOfThreeAndBoxes());
        pc::BoxesPage* boxes = ShownWithBox2(pc);
        QMimeData mime;
        mime.setData(pc::SlotButton::kSlotMime, pc::SlotButton::MimeOfSlots(picked));
        boxes->ShowBox(2);
        pc::SlotButton* target = boxes->ButtonOf(MemberSlot::Box(2, 0));
        const QPoint middle = target->rect().center();
        QDragEnterEvent enter(middle, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(middle, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        EXPECT_TRUE(SameBytes(pc.Bytes(), expected));
        EXPECT_EQ(pc.UndoText(), "&Undo: move 2 members to box 3");
    }
}

// A move the model refuses for one of them moves none, and says why.
TEST(PickSeveral, AMoveRefusedForAnyOfThemMovesNone) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = ShownWithBox2(pc);
    EXPECT_FALSE(boxes->MoveSeveral({MemberSlot::Box(1, 0), MemberSlot::Box(1, 1)}, MemberSlot::Box(3, 0)));
    EXPECT_EQ(pc.window->Notice()->Text(), "Not changed: the box is full: it holds 20 members.");
    EXPECT_FALSE(boxes->MoveSeveral({MemberSlot::Box(1, 0), MemberSlot::Box(1, 1)}, MemberSlot::Daycare()));
    EXPECT_EQ(pc.window->Notice()->Text(), "Not changed: the Day Care keeps 1 Pokemon, not 2.");
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    EXPECT_FALSE(pc.window->UndoAction()->isEnabled());
}

// Release asks once for all of them, names them, and releases them as one step.
TEST(PickSeveral, ReleaseAsksOnceAndReleasesThemAllAsOneStep) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = ShownWithBox2(pc);
    boxes->FocusSlot(MemberSlot::Party(2));
    QTest::mouseClick(boxes->ButtonOf(MemberSlot::Box(1, 1)), Qt::LeftButton, Qt::ControlModifier);
    {
        QuestionAnswer release("Release");
        boxes->ReleaseChosen();
        EXPECT_EQ(release.said, "Release 2 members: BULBASAUR VENUS, BULBASAUR BULBA? They leave the save; until you "
                                "write it, Edit, Undo (Ctrl+Z) brings them back.");
    }
    const auto expected = ByTheModel(pc.original, [](save::SaveDocument& d) {
        return d.ReleaseMembers({MemberSlot::Party(2), MemberSlot::Box(1, 1)});
    });
    EXPECT_TRUE(SameBytes(pc.Bytes(), expected));
    EXPECT_EQ(pc.UndoText(), "&Undo: release 2 members");
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// Each member into a file of its own, named as a single export is; a
// second member of one name, or a name whose file is there, gets a number.
TEST(PickSeveral, ExportWritesAFileForEachMemberNamedAsASingleExportIs) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = ShownWithBox2(pc);
    const QDir folder(pc.folder.path());
    PcWithSave::WriteFile(folder.filePath("IVY.pkm"), {1, 2, 3});
    const std::vector<MemberSlot> picked{MemberSlot::Party(1), MemberSlot::Box(1, 0), MemberSlot::Box(1, 1)};
    ASSERT_TRUE(boxes->ExportSeveral(picked, folder.path()));
    const auto& d = pc.window->CurrentSession().Document();
    for (const auto& [slot, name] : {std::pair(picked[0], "IVY 2.pkm"), std::pair(picked[1], "BULBA.pkm"),
                                     std::pair(picked[2], "BULBA 2.pkm")}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray read = file.readAll();
        const std::vector<uint8_t> bytes(read.begin(), read.end());
        const save::MemberFile expected = *d.MemberFileOf(slot);
        EXPECT_EQ(bytes, std::vector<uint8_t>(expected.begin(), expected.end())) << name;
    }
    EXPECT_EQ(pc.window->Notice()->Text(), "3 members written to " + folder.path() + ".");
}

}  // namespace pick_several_test
