/*
 * Tests of the Items, Pokédex and Hall of Fame pages, each driving a window opened on a fixture
 * save, sometimes patched first and resealed with SealMainData. Widgets are found by their
 * accessible names, and each test checks the resulting save bytes, the Undo menu text, and often
 * that undoing every step gives back the original bytes. The bag's bytes at kBag are a count, then
 * an item and quantity pair per entry, then 0xFF, as the expected vectors show.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "pc/HallOfFamePage.h"
#include "pc/ItemsPage.h"
#include "pc/NoticeBar.h"
#include "pc/PokedexPage.h"
#include "save/ItemList.h"
#include "tests/pc/PcWithSave.h"
#include "tests/pc/QuestionAnswer.h"

namespace {

constexpr size_t kBag = 0x25C9;

// Returns the first child of type T under page whose accessible name equals name; when none
// matches it records a non-fatal test failure and returns nullptr.
template <typename T = QPushButton>
T* Named(QWidget* page, const QString& name) {
    for (T* w : page->findChildren<T*>())
        if (w->accessibleName() == name) return w;
    ADD_FAILURE() << "nothing named " << name.toStdString();
    return nullptr;
}
// Named with its default type, for the many push buttons looked up by name.
QPushButton* Button(QWidget* page, const QString& name) { return Named(page, name); }

TEST(ItemsPage, ShowsTheBagAndItsCapacity) {
    PcWithSave pc(fixture::SoundSave());
    QTableWidget* bag = pc.window->Items()->TableOf(save::ItemStore::Bag);
    ASSERT_EQ(bag->rowCount(), 1);
    EXPECT_EQ(bag->item(0, 0)->text(), "POTION");
    EXPECT_EQ(bag->item(0, 1)->text(), "5");
    EXPECT_EQ(pc.window->Items()->TableOf(save::ItemStore::PcItems)->rowCount(), 0);
}

// Traced from the fixture's bag {1, POTION 0x14, 5, 0xFF}: Add appends ANTIDOTE 0x0B ×3 and raises
// the count to 2; Move up on row 1 swaps the two pairs; Remove on row 0 then drops ANTIDOTE,
// leaving {1, 0x14, 5, 0xFF}.
TEST(ItemsPage, AddRemoveAndReorderAreEachOneStep) {
    PcWithSave pc(fixture::SoundSave());
    pc::ItemsPage* items = pc.window->Items();
    Named<QComboBox>(items, "New item (Bag)")->setEditText("ANTIDOTE");
    Named<QSpinBox>(items, "New quantity (Bag)")->setValue(3);
    Button(items, "Add (Bag)")->click();
    auto bagNow = [&pc](size_t n) {
        const std::vector<uint8_t> bytes = pc.Bytes();
        // The offset is cast to long for the iterator arithmetic; n covers the count byte, the
        // pairs and the terminator.
        return std::vector<uint8_t>(bytes.begin() + kBag, bytes.begin() + long(kBag + n));
    };
    std::vector<uint8_t> bag = bagNow(6);
    EXPECT_EQ(bag, (std::vector<uint8_t>{2, 0x14, 5, 0x0B, 3, 0xFF}));
    EXPECT_EQ(pc.UndoText(), "&Undo: Bag: add ANTIDOTE ×3");

    QTableWidget* table = items->TableOf(save::ItemStore::Bag);
    table->setCurrentCell(1, 0);
    Button(items, "Move up (Bag)")->click();
    bag = bagNow(6);
    EXPECT_EQ(bag, (std::vector<uint8_t>{2, 0x0B, 3, 0x14, 5, 0xFF}));

    table->setCurrentCell(0, 0);
    Button(items, "Remove (Bag)")->click();
    bag = bagNow(4);
    EXPECT_EQ(bag, (std::vector<uint8_t>{1, 0x14, 5, 0xFF}));
    EXPECT_EQ(pc.UndoText(), "&Undo: Bag: remove ANTIDOTE");
    // Three undos, one for each of add, move and remove, so each action must be exactly one undo
    // step.
    for (int i = 0; i < 3; ++i) pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

// Add asks the document, which adds an item the bag holds to its entry.
TEST(ItemsPage, AddPutsAnItemTheBagHoldsIntoItsEntry) {
    PcWithSave pc(fixture::SoundSave());
    pc::ItemsPage* items = pc.window->Items();
    Named<QComboBox>(items, "New item (Bag)")->setEditText("POTION");
    Named<QSpinBox>(items, "New quantity (Bag)")->setValue(3);
    Button(items, "Add (Bag)")->click();
    const std::vector<uint8_t> bytes = pc.Bytes();
    // POTION ×3 joins the existing POTION ×5 as one entry of 8, so the count stays 1 rather than a
    // second pair being appended.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + kBag, bytes.begin() + kBag + 4), (std::vector<uint8_t>{1, 0x14, 8, 0xFF}));
    // The merged entry's row becomes current.
    EXPECT_EQ(items->TableOf(save::ItemStore::Bag)->currentRow(), 0);
}

TEST(ItemsPage, AQuantityEditedInItsCellIsTheBagsNewQuantity) {
    PcWithSave pc(fixture::SoundSave());
    QTableWidget* table = pc.window->Items()->TableOf(save::ItemStore::Bag);
    table->setFocus();
    table->setCurrentCell(0, 1);
    // Opening the editor on the quantity cell makes the delegate create the QSpinBox child found
    // next.
    table->editItem(table->item(0, 1));
    auto* editor = table->findChild<QSpinBox*>();
    ASSERT_NE(editor, nullptr);
    editor->setValue(42);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits once the key is handled
    EXPECT_EQ(pc.Bytes()[kBag + 2], 42);
    // The undo text names the item and both the old and the new quantity.
    EXPECT_EQ(pc.UndoText(), "&Undo: Bag: POTION ×5 → ×42");
}

TEST(PokedexPage, ATickedFlagAndAllOwnedAreTheSavesFlags) {
    std::vector<uint8_t> image = fixture::SoundSave();
    image[0x25A3 + 3] = 0;  // dex 25 to 32 not owned
    fixture::SealMainData(image);
    PcWithSave pc(image);
    pc::PokedexPage* dex = pc.window->Pokedex();
    QTableWidget* table = dex->Table();
    // Column 2 holds the owned tick; row r is dex number r + 1, so row 24 is PIKACHU.
    EXPECT_EQ(table->item(0, 2)->checkState(), Qt::Checked);    // BULBASAUR owned
    EXPECT_EQ(table->item(24, 2)->checkState(), Qt::Unchecked);  // PIKACHU
    table->item(24, 2)->setCheckState(Qt::Checked);
    EXPECT_EQ(pc.Bytes()[0x25A3 + 3] & 0x01, 0x01);  // dex 25: byte 3, bit 0
    EXPECT_EQ(pc.UndoText(), "&Undo: PIKACHU owned");
    Button(dex, "All owned")->click();
    for (size_t i = 0; i < 18; ++i) EXPECT_EQ(pc.Bytes()[0x25A3 + i], 0xFF) << i;
    EXPECT_EQ(pc.Bytes()[0x25A3 + 18], 0x7F);  // dex 145..151; the top bit is no species
    // Two undos, for the single tick and for All owned, must restore the cleared byte as well.
    pc.Undo();
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

TEST(PokedexPage, TheFilterShowsOnlyTheSpeciesNamed) {
    PcWithSave pc(fixture::SoundSave());
    pc::PokedexPage* dex = pc.window->Pokedex();
    dex->Filter()->setText("saur");
    int shown = 0;
    // Rows not matching the filter are hidden, not removed, so shown rows are counted by
    // isRowHidden.
    for (int row = 0; row < dex->Table()->rowCount(); ++row) shown += dex->Table()->isRowHidden(row) ? 0 : 1;
    EXPECT_EQ(shown, 3);  // BULBASAUR, IVYSAUR, VENUSAUR
}

TEST(HallOfFamePage, ShowsTheTeamsAndClearsThemAsOneStepAfterAsking) {
    std::vector<uint8_t> image = fixture::SoundSave();
    image[0x284E] = 1;  // entered once
    image[0x0598] = 0x54, image[0x0599] = 50;  // PIKACHU at 50
    const std::vector<uint8_t> sparky = {0x92, 0x8F, 0x80, 0x91, 0x8A, 0x98, 0x50, 0x50, 0x50, 0x50, 0x50};
    std::copy(sparky.begin(), sparky.end(), &image[0x059A]);
    image[0x05A8] = 0xFF;  // a team of one
    fixture::SealMainData(image);
    PcWithSave pc(image);
    QTreeWidget* teams = pc.window->HallOfFame()->Teams();
    // One team and one member follow from the entry count of 1 and the 0xFF after the first
    // member.
    ASSERT_EQ(teams->topLevelItemCount(), 1);
    EXPECT_EQ(teams->topLevelItem(0)->text(0), "Team 1");
    ASSERT_EQ(teams->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(teams->topLevelItem(0)->child(0)->text(0), "PIKACHU SPARKY");
    EXPECT_EQ(teams->topLevelItem(0)->child(0)->text(1), "50");
    {
        // Inside this scope the confirmation is answered Cancel, so the click must leave every
        // byte as loaded.
        QuestionAnswer cancel("Cancel");
        Button(pc.window->HallOfFame(), "Clear the Hall of Fame")->click();
        EXPECT_TRUE(cancel.asked);
    }
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
    {
        QuestionAnswer clear("Clear");
        Button(pc.window->HallOfFame(), "Clear the Hall of Fame")->click();
        // said holds the question's text, which gives the number of teams to be forgotten.
        EXPECT_TRUE(clear.said.startsWith("Forget the 1 team the Hall of Fame shows")) << clear.said.toStdString();
    }
    // Clearing zeroes both the entry count and the first team's species byte.
    EXPECT_EQ(pc.Bytes()[0x284E], 0);
    EXPECT_EQ(pc.Bytes()[0x0598], 0);
    EXPECT_EQ(teams->topLevelItemCount(), 0);
    EXPECT_EQ(pc.window->Notice()->Text(), "The Hall of Fame is cleared. Edit, Undo (Ctrl+Z) brings its teams back.");
    EXPECT_EQ(pc.window->Notice()->ShownTone(), pc::Tone::Done);
    // A single Undo brings back all of it, so the clear is one step.
    pc.Undo();
    EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
}

}  // namespace
