// The chores of the Edit menu: heal, sort and find, each change one undo step made by
// the document's own verb, and each action disabled with nothing to do.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "pc/BoxesPage.h"
#include "pc/ChoreActions.h"
#include "pc/FindDialog.h"
#include "pc/SlotButton.h"
#include "support/PokemonCenterSave.h"
#include "tests/pc/PcWithSave.h"

// Named, for the unity build puts the tests' own names side by side.
namespace chores_form_test {

using save::MemberSlot;

// What the document's own verb makes of the save, for the window's to match.
std::vector<uint8_t> ByTheVerb(const std::vector<uint8_t>& image, const std::function<void(save::SaveDocument&)>& verb) {
    save::SaveDocument document;
    document.LoadBytes(image);
    verb(document);
    const auto bytes = document.Bytes();
    return {bytes.begin(), bytes.end()};
}

QAction* Action(PcWithSave& pc, const char* name) {
    pc.window->findChild<pc::ChoreActions*>()->UpdateActions();
    return pc.window->findChild<QAction*>(QString::fromLatin1(name));
}

// The sound save with boxes of BULBA, IVY and VENUS in the party, box 3's
// first member at level 9 and its second at 4 HP.
std::vector<uint8_t> BoxOutOfOrder() {
    std::vector<uint8_t> image = fixture::PartyOfThreeAndBoxes();
    constexpr size_t kBox3Records = 0x48C4 + 0x16;
    image[kBox3Records + 3] = 9;        // slot 1's box level
    image[kBox3Records + 33 + 2] = 4;   // slot 2's HP
    fixture::SealBanks(image);
    return image;
}

// The party healed is the Pokemon Center's bytes, one step, undone whole;
// with nothing left to heal the action is disabled.
TEST(Chores, HealThePartyIsOneStepOfTheDocumentsHeal) {
    PcWithSave pc(fixture::WoundedParty());
    ASSERT_TRUE(pc.opened);
    QAction* heal = Action(pc, "healParty");
    ASSERT_TRUE(heal->isEnabled());
    heal->trigger();
    EXPECT_EQ(pc.window->CurrentSession().AsWritten(), fixture::WoundedPartyHealed());
    EXPECT_EQ(pc.UndoText(), "&Undo: heal the party");
    EXPECT_FALSE(Action(pc, "healParty")->isEnabled());
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    EXPECT_TRUE(Action(pc, "healParty")->isEnabled());
}

// The chosen member alone, and the box shown, each by the document's heal.
TEST(Chores, HealThisMemberAndThisBoxAreTheDocumentsHeal) {
    {
        PcWithSave pc(fixture::WoundedParty());
        pc.window->Choice().Choose(MemberSlot::Party(1));
        Action(pc, "healMember")->trigger();
        EXPECT_TRUE(SameBytes(pc.Bytes(), ByTheVerb(pc.original, [](save::SaveDocument& d) {
                                  d.Heal({MemberSlot::Party(1), false});
                              })));
        EXPECT_EQ(pc.UndoText(), "&Undo: heal BULBASAUR IVY");
        EXPECT_EQ(pc.window->CurrentSession().Undo()->count(), 1);
    }
    PcWithSave pc(BoxOutOfOrder());
    pc.window->Boxes()->ShowBox(1);
    EXPECT_FALSE(Action(pc, "healBox")->isEnabled());
    pc.window->Boxes()->ShowBox(2);
    Action(pc, "healBox")->trigger();
    EXPECT_TRUE(SameBytes(pc.Bytes(), ByTheVerb(pc.original, [](save::SaveDocument& d) {
                              d.Heal({MemberSlot::Box(2, 0), true});
                          })));
    EXPECT_EQ(pc.UndoText(), "&Undo: heal box 3");
    EXPECT_FALSE(Action(pc, "healBox")->isEnabled());
}

// The box shown sorted by level is the document's sort, one step; a box
// in an order already offers no sort by it.
TEST(Chores, SortThisBoxIsOneStepOfTheDocumentsSort) {
    PcWithSave pc(BoxOutOfOrder());
    pc.window->Boxes()->ShowBox(2);
    EXPECT_FALSE(Action(pc, "sortBy0")->isEnabled());  // by Pokedex number: all BULBASAUR
    EXPECT_FALSE(Action(pc, "sortBy1")->isEnabled());  // by name: all BULBA
    Action(pc, "sortBy2")->trigger();
    EXPECT_TRUE(SameBytes(pc.Bytes(), ByTheVerb(pc.original, [](save::SaveDocument& d) {
                              d.SortBox(2, save::BoxOrder::Level);
                          })));
    EXPECT_EQ(pc.UndoText(), "&Undo: sort box 3 by level");
    EXPECT_FALSE(Action(pc, "sortBy2")->isEnabled());
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// A sound save has nothing to heal or sort; finding is always there.
TEST(Chores, ActionsWithNothingToDoAreDisabled) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    for (const char* name : {"healParty", "healBox", "healMember", "sortBy0", "sortBy1", "sortBy2"})
        EXPECT_FALSE(Action(pc, name)->isEnabled()) << name;
    EXPECT_TRUE(Action(pc, "find")->isEnabled());
}

// Find… lists the members the text matches, with what matched; the one
// chosen is where the window goes: its slot on the Boxes page, chosen.
TEST(Chores, FindListsMatchesAndGoesToTheOneChosen) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    QStringList listed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<pc::FindDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Text()->setText(QStringLiteral("ivy"));
        for (int i = 0; i < dialog->Found()->count(); ++i) listed << dialog->Found()->item(i)->text();
        emit dialog->Found()->itemActivated(dialog->Found()->item(0));
    });
    Action(pc, "find")->trigger();
    EXPECT_EQ(listed, QStringList{"Party, slot 2: BULBASAUR IVY, level 5 (nickname)"});
    EXPECT_EQ(pc.window->Choice().Chosen(), MemberSlot::Party(1));
    EXPECT_EQ(pc.window->Pages()->currentWidget(), pc.window->Boxes());
    EXPECT_EQ(QApplication::focusWidget(), pc.window->Boxes()->ButtonOf(MemberSlot::Party(1)));
    EXPECT_EQ(pc.window->CurrentSession().Undo()->count(), 0);
}

}  // namespace chores_form_test
