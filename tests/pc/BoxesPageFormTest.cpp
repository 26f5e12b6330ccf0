/*
 * Drives the Boxes page of a window opened on a save through drops, keys, dialogs and direct
 * calls. Each edit is checked against the bytes that the save model's own verb makes from a fresh
 * copy of the same save. Each edit must be one undo step, its undo text is checked, and undo gives
 * back the original bytes. A modal dialog is answered by a zero-delay timer or a scoped
 * QuestionAnswer set before the call that opens it, because that call blocks until the dialog
 * closes. A refused edit leaves the bytes as they were and puts a reason on the notice bar.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QDropEvent>
#include <QSpinBox>
#include <QTimer>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "pc/BoxesPage.h"
#include "pc/MemberNamesDialog.h"
#include "pc/NewMemberDialog.h"
#include "pc/NoticeBar.h"
#include "pc/SlotButton.h"
#include "save/MemberFile.h"
#include "save/SaveDocument.h"
#include "support/JapaneseSoundSave.h"
#include "support/LoadedDocument.h"
#include "support/SoundSave.h"
#include "save/PcTransfer.h"
#include "tests/pc/QuestionAnswer.h"
#include "tests/pc/PcWithSave.h"

namespace {

using save::MemberSlot;

// What the model's own verb makes of the save, for the window's to match.
std::vector<uint8_t> ByTheModel(const std::vector<uint8_t>& image,
                                const std::function<save::EditVerdict(save::SaveDocument&)>& verb) {
    // The document is loaded on its own from the given image, so the expected bytes never depend
    // on what the window did.
    save::SaveDocument document;
    document.LoadBytes(image);
    // The verb must succeed here, or the comparison made by the caller would check against an
    // unchanged save.
    EXPECT_FALSE(verb(document).has_value());
    // The bytes are copied into a vector so SameBytes can compare them with the window's.
    const auto bytes = document.Bytes();
    return {bytes.begin(), bytes.end()};
}

// Plays a drop without a real drag by sending a drag enter and then a drop to the slot's middle.
// Both offer move and copy. The mime data stays the caller's, which deletes it after the call.
void Drop(pc::SlotButton* target, QMimeData* mime) {
    const QPointF middle = QRectF(target->rect()).center();
    QDragEnterEvent enter(middle.toPoint(), Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A failing ASSERT returns from this helper, so a refused drag enter ends the check before any
    // drop is sent.
    ASSERT_TRUE(enter.isAccepted()) << "the slot refused the drag";
    QDropEvent drop(middle, Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// Box and slot indices start at 0 but the names count from 1: Party(1) is "slot 2", Box(2, 6) is
// "Box 3, slot 7".
TEST(BoxesPage, EachSlotShowsAndIsNamedByItsMember) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    EXPECT_EQ(boxes->ButtonOf(MemberSlot::Party(1))->accessibleName(), "Party, slot 2: BULBASAUR IVY, level 5");
    EXPECT_EQ(boxes->ButtonOf(MemberSlot::Party(3))->accessibleName(), "Party, slot 4: empty");
    EXPECT_EQ(boxes->ButtonOf(MemberSlot::Daycare())->accessibleName(), "Day Care: empty");
    // Box 3 is shown before the buttons of its slots are looked up.
    boxes->ShowBox(2);
    EXPECT_EQ(boxes->ButtonOf(MemberSlot::Box(2, 6))->accessibleName(), "Box 3, slot 7: BULBASAUR BULBA, level 5");
    EXPECT_EQ(boxes->ButtonOf(MemberSlot::Box(2, 7))->accessibleName(), "Box 3, slot 8: empty");
    const QComboBox* chooser = boxes->findChild<QComboBox*>();
    // The chooser lists each box with its count out of 20, and marks the current box.
    EXPECT_EQ(chooser->itemText(0), "Box 1 (0 of 20), current");
    EXPECT_EQ(chooser->itemText(2), "Box 3 (7 of 20)");
    EXPECT_EQ(chooser->itemText(3), "Box 4 (20 of 20)");
}

// A member dragged from the party onto a slot of box 3 is the model's move,
// one step named for it, which undo takes back.
TEST(BoxesPage, ADropOfAPartySlotOnABoxSlotIsTheModelsMove) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    boxes->ShowBox(2);
    auto* mime = new QMimeData;
    // The drag carries the source slot, encoded by the slot button, under the slot button's own
    // mime type.
    mime->setData(pc::SlotButton::kSlotMime, pc::SlotButton::MimeOfSlot(MemberSlot::Party(1)));
    Drop(boxes->ButtonOf(MemberSlot::Box(2, 7)), mime);
    delete mime;
    // The expected bytes start from the window's original image, so the drop must have been the
    // whole and only change.
    const auto expected = ByTheModel(pc.original, [](save::SaveDocument& d) {
        return d.MoveMember(MemberSlot::Party(1), MemberSlot::Box(2, 7));
    });
    EXPECT_TRUE(SameBytes(pc.Bytes(), expected));
    // The undo text names the member by its nickname and both slots in their 1-based words.
    EXPECT_EQ(pc.UndoText(), "&Undo: move IVY from Party, slot 2 to Box 3, slot 8");
    EXPECT_EQ(boxes->ButtonOf(MemberSlot::Box(2, 7))->accessibleName(), "Box 3, slot 8: BULBASAUR IVY, level 5");
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    EXPECT_EQ(boxes->ButtonOf(MemberSlot::Party(1))->accessibleName(), "Party, slot 2: BULBASAUR IVY, level 5");
}

// The Day Care takes a member dropped on it as the game's Day Care does.
TEST(BoxesPage, ADropOnTheDayCareIsTheModelsMoveThere) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    auto* mime = new QMimeData;
    mime->setData(pc::SlotButton::kSlotMime, pc::SlotButton::MimeOfSlot(MemberSlot::Party(2)));
    Drop(boxes->ButtonOf(MemberSlot::Daycare()), mime);
    delete mime;
    const auto expected = ByTheModel(pc.original, [](save::SaveDocument& d) {
        // No HmDeposit is passed, so this is the plain move with no HM question involved.
        return d.MoveMember(MemberSlot::Party(2), MemberSlot::Daycare());
    });
    EXPECT_TRUE(SameBytes(pc.Bytes(), expected));
    EXPECT_EQ(boxes->ButtonOf(MemberSlot::Daycare())->accessibleName(), "Day Care: BULBASAUR VENUS, level 5");
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// Cut and paste by keys: the chosen slot cut, another chosen, pasted.
TEST(BoxesPage, CutAndPasteMoveTheCutMemberToTheSlotChosen) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    // Cutting only marks the chosen slot; nothing changes until the paste on Party(3), the empty
    // fourth party slot.
    boxes->FocusSlot(MemberSlot::Box(1, 0));
    boxes->CutChosen();
    boxes->FocusSlot(MemberSlot::Party(3));
    boxes->PasteOnChosen();
    const auto expected = ByTheModel(pc.original, [](save::SaveDocument& d) {
        return d.MoveMember(MemberSlot::Box(1, 0), MemberSlot::Party(3));
    });
    EXPECT_TRUE(SameBytes(pc.Bytes(), expected));
    // A paste that moves the member empties the cut, so a second paste has nothing to move.
    EXPECT_TRUE(pc.window->Choice().Cut().empty());
}

// The game's Day Care refuses a member that knows an HM move: the window
// asks, and takes it there only when told so, as the model's deposit made
// all the same.
TEST(BoxesPage, ADropOnTheDayCareOfAMemberThatKnowsAnHmMoveAsksFirst) {
    std::vector<uint8_t> image = fixture::PartyOfThreeAndBoxes();
    image[0x2F34 + 88 + 10] = 57;  // VENUS knows SURF in its third slot,
    image[0x2F34 + 88 + 31] = 15;  // with its PP
    // The fixture is resealed after its two bytes change, before the window opens it.
    fixture::SealMainData(image);
    PcWithSave pc(image);
    pc::BoxesPage* boxes = pc.window->Boxes();
    {
        QuestionAnswer no(QMessageBox::No);
        // Answered No, Move returns false, the bytes stay the original ones and the notice gives
        // the reason.
        EXPECT_FALSE(boxes->Move(MemberSlot::Party(2), MemberSlot::Daycare()));
        EXPECT_EQ(no.said, "VENUS knows SURF, an HM move, and the game's Day Care takes no member that knows one. Put it in "
                           "the Day Care all the same?");
    }
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    EXPECT_EQ(pc.window->Notice()->Text(), "Not changed: the game's Day Care takes no member that knows an HM move (SURF).");
    {
        QuestionAnswer yes(QMessageBox::Yes);
        // Answered Yes, the same move goes through.
        EXPECT_TRUE(boxes->Move(MemberSlot::Party(2), MemberSlot::Daycare()));
        EXPECT_TRUE(yes.asked);
    }
    // The expected bytes come from the edited image with the deposit marked as made, the model's
    // form of the user's yes.
    const auto expected = ByTheModel(image, [](save::SaveDocument& d) {
        return d.MoveMember(MemberSlot::Party(2), MemberSlot::Daycare(), save::HmDeposit::Made);
    });
    EXPECT_TRUE(SameBytes(pc.Bytes(), expected));
    EXPECT_EQ(pc.UndoText(), "&Undo: move VENUS from Party, slot 3 to Day Care");
}

TEST(BoxesPage, AMoveTheModelRefusesIsSaidAndChangesNothing) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    // Box 4 holds 20 of 20, so the model refuses the move and the page must pass that on.
    EXPECT_FALSE(boxes->Move(MemberSlot::Party(0), MemberSlot::Box(3, 0)));  // box 4 is full
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    EXPECT_FALSE(pc.window->Notice()->Text().isEmpty());
}

TEST(BoxesPage, ReleaseAsksThenEmptiesTheChosenSlotAndUndoBringsTheMemberBack) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    boxes->FocusSlot(MemberSlot::Party(2));
    {
        // This QuestionAnswer is given a button's text instead of a standard button, since the
        // release question offers its own Release button.
        QuestionAnswer cancel("Cancel");
        boxes->ReleaseChosen();
        EXPECT_TRUE(cancel.asked);
    }
    // Cancelled, the release leaves the save untouched.
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    {
        QuestionAnswer release("Release");
        boxes->ReleaseChosen();
        // The question starts with the slot and the member it would empty, and tells how to take
        // the release back.
        EXPECT_TRUE(release.said.startsWith("Release Party, slot 3: BULBASAUR VENUS, level 5?"))
            << release.said.toStdString();
        EXPECT_TRUE(release.said.contains("Undo (Ctrl+Z) brings it back"));
    }
    const auto expected = ByTheModel(pc.original, [](save::SaveDocument& d) {
        return d.ReleaseMember(MemberSlot::Party(2));
    });
    EXPECT_TRUE(SameBytes(pc.Bytes(), expected));
    EXPECT_EQ(pc.UndoText(), "&Undo: release VENUS from Party, slot 3");
    EXPECT_EQ(pc.window->Notice()->Text(),
              "BULBASAUR VENUS released from Party, slot 3. Edit, Undo (Ctrl+Z) brings it back.");
    EXPECT_EQ(pc.window->Notice()->ShownTone(), pc::Tone::Done);
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// Fills the new member dialog as soon as it opens and presses OK.
void AnswerNewMember(const QString& species, int level) {
    // The timer fires once the event loop runs, which is inside the dialog's modal loop opened by
    // NewMemberInChosen; a failing ASSERT only leaves this lambda.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<pc::NewMemberDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QComboBox*>()->setCurrentText(species);
        dialog->findChild<QSpinBox*>()->setValue(level);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
}

// An empty slot takes a new member of a species and level, in the first
// empty slot of its box, as the model makes one; one step, undone whole.
TEST(BoxesPage, ANewMemberOfASpeciesAndLevelGoesIntoTheFirstEmptySlot) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    boxes->ShowBox(2);
    // The chosen slot is Box(2, 15), but box 3 holds 7 members in slots 0 to 6, so the new member
    // goes to slot index 7, "slot 8".
    boxes->FocusSlot(MemberSlot::Box(2, 15));
    AnswerNewMember("PIKACHU", 12);
    boxes->NewMemberInChosen();
    EXPECT_EQ(boxes->ButtonOf(MemberSlot::Box(2, 7))->accessibleName(), "Box 3, slot 8: PIKACHU PIKACHU, level 12");
    EXPECT_EQ(pc.UndoText(), "&Undo: new PIKACHU, level 12, in Box 3, slot 8");
    // Its DVs drawn at random, as the game draws a new Pokemon's.
    const save::Dvs dvs = pc.window->CurrentSession().Document().GetMember(MemberSlot::Box(2, 7))->record.dvs;
    // The DVs are read back from the window's document and handed to NewMember, so the model's
    // verb makes the same bytes despite the random draw.
    const auto expected = ByTheModel(pc.original, [dvs](save::SaveDocument& d) {
        return d.EditMember(MemberSlot::Box(2, 7), *d.NewMember(MemberSlot::Box(2, 7), 0x54, 12, {dvs}));
    });
    EXPECT_TRUE(SameBytes(pc.Bytes(), expected));
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));

    // A slot that holds a member is not written over.
    boxes->FocusSlot(MemberSlot::Party(0));
    // No answer is set up here, so the refusal has to come before any new member dialog opens.
    boxes->NewMemberInChosen();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    EXPECT_TRUE(pc.window->Notice()->Text().contains("choose an empty slot"));
}

// Export writes the member file of the slot; a member file dropped on an
// empty box slot puts that member there.
TEST(BoxesPage, AMemberExportedAndDroppedOnABoxSlotArrivesThere) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    const QString pkm = pc.folder.filePath("ivy.pkm");
    // The file written must equal, byte for byte, the member file that EncodeMemberFile makes of
    // the same party member.
    ASSERT_TRUE(boxes->Export(MemberSlot::Party(1), pkm));
    QFile file(pkm);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    const save::MemberFile expected = save::EncodeMemberFile(*pc.window->CurrentSession().Document().GetMember(MemberSlot::Party(1)));
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), std::vector<uint8_t>(expected.begin(), expected.end()));

    boxes->ShowBox(1);
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(pkm)});
    // The file is dropped on slot index 10 of box 2, but box 2 holds 3 members, so it lands in
    // slot index 3, its first empty one.
    Drop(boxes->ButtonOf(MemberSlot::Box(1, 10)), mime);
    delete mime;
    const auto arrived = pc.window->CurrentSession().Document().GetMember(MemberSlot::Box(1, 3));
    ASSERT_TRUE(arrived.has_value()) << "the member file landed nowhere";
    const save::NameSlot ivy = pc.window->CurrentSession().Document().GetMember(MemberSlot::Party(1))->nickname;
    EXPECT_TRUE(std::equal(ivy.begin(), ivy.begin() + 10, arrived->nickname.begin()));  // a member file carries ten bytes
    // The imported member keeps the box level of 5 it had when it was exported.
    EXPECT_EQ(arrived->record.boxLevel, 5);
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

TEST(BoxesPage, AFileThatIsNoMemberFileIsRefusedInWords) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    const QString bad = pc.folder.filePath("bad.pkm");
    // 75 zero bytes fail on the magic check, so the notice tells what a member file starts with.
    PcWithSave::WriteFile(bad, std::vector<uint8_t>(75, 0));
    EXPECT_FALSE(pc.window->Boxes()->Import(bad, MemberSlot::Party(3)));
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    EXPECT_EQ(pc.window->Notice()->Text(), "This is no member file: a member file starts with PKMN.");
}

// A member of the Japanese games brings no name the others' games can read:
// the window asks for them, offering its species' name as this game writes
// it, and takes the member with them as one step.
TEST(BoxesPage, AMemberFromTheJapaneseGamesComesInWithTheNamesTheUserGives) {
    PcWithSave pc(fixture::SoundSave());
    const QString file = pc.folder.filePath("pikachu.pkm");
    save::SaveDocument japanese = fixture::Loaded(fixture::japanese::SoundSave());
    // The member comes from the second party slot of the Japanese sound save, exported by the
    // model.
    ASSERT_EQ(japanese.ExportMemberFile(MemberSlot::Party(1), file.toStdString()), save::ExportOutcome::Written);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<pc::MemberNamesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        // The nickname equals the species' name, so only the trainer's name is asked for, and OK
        // stays disabled until one is typed.
        ASSERT_EQ(fields.size(), 1) << "a nickname that is the species' name needs none";
        EXPECT_FALSE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
        fields[0]->setText("SATOSHI");
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(pc.window->Boxes()->Import(file, MemberSlot::Party(1)));
    const auto member = pc.window->CurrentSession().Document().GetMember(MemberSlot::Party(1));
    ASSERT_TRUE(member);
    // The nickname becomes the species' name as this game writes it, and the trainer's name is the
    // one typed.
    EXPECT_EQ(member->nickname, fixture::NameSlotOf("PIKACHU"));
    EXPECT_EQ(member->otName, fixture::NameSlotOf("SATOSHI"));
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// Cancelled, nothing comes in.
TEST(BoxesPage, AMemberFromTheJapaneseGamesWhoseNamesAreNotGivenStaysOut) {
    PcWithSave pc(fixture::SoundSave());
    const QString file = pc.folder.filePath("pikachu.pkm");
    save::SaveDocument japanese = fixture::Loaded(fixture::japanese::SoundSave());
    ASSERT_EQ(japanese.ExportMemberFile(MemberSlot::Party(1), file.toStdString()), save::ExportOutcome::Written);
    // Closing the names dialog counts as cancelling it, so Import returns false and the save keeps
    // its bytes.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(pc.window->Boxes()->Import(file, MemberSlot::Party(1)));
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// The keys walk the party and the box as they are drawn: the box four slots
// a row, the party and the Day Care a column beside it.
TEST(BoxesPage, TheArrowsHomeAndEndWalkTheSlotsByRowAndColumn) {
    // The box is drawn four slots to a row in five rows; moves past an edge stay put. Left from
    // row r's first slot goes to Party(r). Right from Party(5) goes to Box(2, 16), since row 5 is
    // beyond the box's last row, 4.
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    pc.window->Pages()->setCurrentWidget(boxes);
    boxes->FocusSlot(MemberSlot::Box(2, 2));
    const struct {
        Qt::Key key;
        MemberSlot to;
    } walk[] = {
        {Qt::Key_Down, MemberSlot::Box(2, 6)},   {Qt::Key_Right, MemberSlot::Box(2, 7)},
        {Qt::Key_Up, MemberSlot::Box(2, 3)},     {Qt::Key_Up, MemberSlot::Box(2, 3)},
        {Qt::Key_End, MemberSlot::Box(2, 19)},   {Qt::Key_Down, MemberSlot::Box(2, 19)},
        {Qt::Key_Right, MemberSlot::Box(2, 19)}, {Qt::Key_Left, MemberSlot::Box(2, 18)},
        {Qt::Key_Home, MemberSlot::Box(2, 0)},   {Qt::Key_Down, MemberSlot::Box(2, 4)},
        {Qt::Key_Left, MemberSlot::Party(1)},    {Qt::Key_Down, MemberSlot::Party(2)},
        {Qt::Key_End, MemberSlot::Daycare()},    {Qt::Key_Up, MemberSlot::Party(5)},
        {Qt::Key_Right, MemberSlot::Box(2, 16)}, {Qt::Key_Left, MemberSlot::Party(4)},
        {Qt::Key_Home, MemberSlot::Party(0)},    {Qt::Key_Up, MemberSlot::Party(0)},
    };
    // The focused slot's name is taken before each key so a failure can say where the step
    // started.
    for (const auto& [key, to] : walk) {
        const QString from = QApplication::focusWidget()->accessibleName();
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(QApplication::focusWidget(), boxes->ButtonOf(to))
            << QTest::toString(key) << " from " << from.toStdString() << " went to "
            << QApplication::focusWidget()->accessibleName().toStdString();
        // The window's chosen slot follows the keyboard focus at every step.
        EXPECT_TRUE(pc.window->Choice().Chosen() == to);
    }
    // Walking the slots only moves the focus and never changes the save.
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// Page Up and Down turn to the box before and after, Ctrl+Home and Ctrl+End
// to the first and last, the keyboard staying on its slot; each box is
// said with its count, and so is Ctrl+Page Down's from the party.
TEST(BoxesPage, PageKeysTurnTheBoxAndSayIt) {
    // Page Down from box 12 turns to box 1, and Page Up from box 1 to box 12; Ctrl+End and
    // Ctrl+Home go to box 12 and box 1.
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc::BoxesPage* boxes = pc.window->Boxes();
    pc.window->Pages()->setCurrentWidget(boxes);
    boxes->FocusSlot(MemberSlot::Box(2, 6));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int box;
        const char* said;
    } turns[] = {
        {Qt::Key_PageDown, Qt::NoModifier, 3, "Box 4 of 12, 20 members"},
        {Qt::Key_PageUp, Qt::NoModifier, 2, "Box 3 of 12, 7 members"},
        {Qt::Key_End, Qt::ControlModifier, 11, "Box 12 of 12, 0 members"},
        {Qt::Key_PageDown, Qt::NoModifier, 0, "Box 1 of 12, 0 members"},
        {Qt::Key_PageUp, Qt::NoModifier, 11, "Box 12 of 12, 0 members"},
        {Qt::Key_Home, Qt::ControlModifier, 0, "Box 1 of 12, 0 members"},
    };
    for (const auto& [key, modifiers, box, said] : turns) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        EXPECT_EQ(boxes->ShownBox(), box) << said;
        // In every box the focus stays on slot index 6, the slot it held in box 3.
        EXPECT_EQ(QApplication::focusWidget(), boxes->ButtonOf(MemberSlot::Box(uint8_t(box), 6))) << said;
        EXPECT_EQ(pc.window->Notice()->Text(), said);
    }
    // With the focus in the party, Ctrl+Page Down turns the box from box 1 to box 2 and leaves the
    // focus on Party(0).
    boxes->FocusSlot(MemberSlot::Party(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(boxes->ShownBox(), 1);
    EXPECT_EQ(pc.window->Notice()->Text(), "Box 2 of 12, 3 members");
    EXPECT_EQ(QApplication::focusWidget(), boxes->ButtonOf(MemberSlot::Party(0)));
}

}  // namespace
