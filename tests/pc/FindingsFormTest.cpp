#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "pc/BoxesPage.h"
#include "pc/FindingsPanel.h"
#include "pc/HallOfFamePage.h"
#include "pc/ItemsPage.h"
#include "pc/MemberPage.h"
#include "pc/PokedexPage.h"
#include "pc/TrainerPage.h"
#include "pc/FindingWording.h"
#include "save/NameText.h"
#include "support/JapaneseSoundSave.h"
#include "tests/pc/PcWithSave.h"

namespace {

using save::MemberSlot;

// The party of three with a GYARADOS nicknamed Leviathan in slot 2, at
// level 35 with another trainer's OT ID: more than one badge lets obey.
std::vector<uint8_t> WithLeviathan() {
    save::SaveDocument document;
    document.LoadBytes(fixture::PartyOfThreeAndBoxes());
    constexpr uint8_t kGyarados = 0x16;
    save::Member leviathan = *document.NewMember(MemberSlot::Party(1), kGyarados, 35);
    EXPECT_FALSE(save::PutNameText("Leviathan", save::kInternational.NameLength(), "party.2.nickname", leviathan.nickname));
    leviathan.record.otId = 1;
    EXPECT_FALSE(document.EditMember(MemberSlot::Party(1), leviathan));
    const auto bytes = document.Bytes();
    std::vector<uint8_t> image(bytes.begin(), bytes.end());
    fixture::SealMainData(image);
    return image;
}

// A double click as the window system delivers one: press, release, the
// second press as a double click, release.
void DoubleClick(QWidget* widget, const QPoint& at) {
    const QPointF global = widget->mapToGlobal(QPointF(at));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), global, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

int RowStartingWith(QListWidget* list, const QString& start) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().startsWith(start)) return row;
    return -1;
}

// A finding names its place as the window does, and Enter on it, or a
// double click, shows that member.
TEST(Findings, AFindingNamesItsPlaceAndLeadsThere) {
    PcWithSave pc(WithLeviathan());
    QListWidget* list = pc.window->Findings()->List();
    const int row = RowStartingWith(list, "Party, slot 2: GYARADOS Leviathan — level 35 with another trainer's OT ID");
    ASSERT_GE(row, 0) << (list->count() ? list->item(0)->text().toStdString() : "no findings");
    for (const char* how : {"Enter", "double click"}) {
        pc.window->Pages()->setCurrentWidget(pc.window->Trainer());
        pc.window->Choice().Choose(MemberSlot::Party(0));
        list->setFocus();
        list->setCurrentRow(row);
        if (std::string(how) == "Enter") {
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            DoubleClick(list->viewport(), list->visualItemRect(list->item(row)).center());
        }
        EXPECT_EQ(pc.window->Pages()->currentWidget(), pc.window->Member()) << how;
        EXPECT_EQ(pc.window->Choice().Chosen(), MemberSlot::Party(1)) << how;
    }
}

// Each place a finding can be, in the window's words; the terminal keeps its keys.
TEST(Findings, EveryPlaceIsWordedAsTheWindowNamesIt) {
    save::SaveDocument document;
    document.LoadBytes(WithLeviathan());
    const std::pair<const char*, const char*> cases[] = {
        {"party.2", "Party, slot 2: GYARADOS Leviathan"},
        {"party.2.nickname", "Party, slot 2: GYARADOS Leviathan, nickname"},
        {"boxes.3.1", "Box 3, slot 1: BULBASAUR BULBA"},
        {"boxes.3.1.ot_name", "Box 3, slot 1: BULBASAUR BULBA, OT name"},
        {"boxes.3", "Box 3"},
        {"boxes.current", "The current box"},
        {"daycare", "Day Care"},
        {"party", "Party"},
        {"trainer.money", "Trainer, money"},
        {"trainer.rival", "Trainer, rival's name"},
        {"bag", "Bag"},
        {"bag.3", "Bag, entry 3"},
        {"pc_items.2", "PC items, entry 2"},
        {"checksum.main", "Checksum"},
        {"checksum.bank3", "Checksum of boxes 7 to 12"},
        {"checksum.box4", "Checksum of box 4"},
    };
    for (const auto& [key, words] : cases) EXPECT_EQ(pc::WhereText(key, document).toStdString(), words) << key;
}

// The places are the save's layout's: the Japanese games' 8 boxes of 30,
// four to a bank.
TEST(Findings, PlacesAreWordedAsTheSavesLayoutHasThem) {
    save::SaveDocument japanese, english;
    japanese.LoadBytes(fixture::japanese::SoundSave());
    english.LoadBytes(WithLeviathan());
    const struct {
        const save::SaveDocument& document;
        const char* key;
        const char* words;
    } cases[] = {
        {japanese, "boxes.8.30", "Box 8, slot 30"},
        {english, "boxes.8.30", "boxes.8.30"},
        {japanese, "boxes.8", "Box 8"},
        {japanese, "boxes.9", "boxes.9"},
        {japanese, "checksum.bank3", "Checksum of boxes 5 to 8"},
    };
    for (const auto& c : cases) EXPECT_EQ(pc::WhereText(c.key, c.document).toStdString(), c.words) << c.key;
}

// An edit that changes no finding leaves the list's items and its current
// row as they were, and one that changes a finding changes only its item.
TEST(Findings, TheListFollowsAnEditItemByItem) {
    std::vector<uint8_t> image = WithLeviathan();
    image[0x2F34 + 33] = 9;  // BULBA at level 9 with the experience of level 5
    fixture::SealMainData(image);
    PcWithSave pc(image);
    QListWidget* list = pc.window->Findings()->List();
    ASSERT_GE(list->count(), 2);
    EXPECT_EQ(pc.window->Findings()->Summary(), "The game would reject or undo 1 thing:");
    list->setCurrentRow(1);
    const QListWidgetItem* first = list->item(0);
    const QListWidgetItem* second = list->item(1);
    auto* money = qobject_cast<QSpinBox*>(pc.window->Trainer()->FieldOf("trainer.money"));
    money->setFocus();
    money->setValue(4321);
    EXPECT_EQ(list->item(0), first);
    EXPECT_EQ(list->item(1), second);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(money->hasFocus());

    pc.window->Choice().Choose(MemberSlot::Party(0));
    qobject_cast<QSpinBox*>(pc.window->Member()->FieldOf("level"))->setValue(5);
    EXPECT_EQ(pc.window->Findings()->Summary(), "The game takes this save as it is.");
    EXPECT_EQ(RowStartingWith(list, "Party, slot 1"), -1);
    EXPECT_EQ(list->item(0), first) << "the list was emptied and filled again";
}

// The fix is offered for the finding in the chosen row: once the level is
// mended, the row holds the finding about obeying, which has no game's value.
TEST(Findings, TheFixFollowsTheFindingInItsRow) {
    std::vector<uint8_t> image = WithLeviathan();
    image[0x2F34 + 33] = 9;  // BULBA at level 9 with the experience of level 5
    fixture::SealMainData(image);
    PcWithSave pc(image);
    QListWidget* list = pc.window->Findings()->List();
    auto* fix = pc.window->Findings()->findChild<QPushButton*>();
    list->setCurrentRow(0);
    ASSERT_TRUE(list->item(0)->text().contains("— level 9"));
    ASSERT_TRUE(fix->isEnabled());
    fix->click();
    ASSERT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->item(0)->text().contains("another trainer's OT ID")) << list->item(0)->text().toStdString();
    EXPECT_FALSE(fix->isEnabled());
}

// A name the player could not have typed in the game of its language is
// said, as information the game lets be.
TEST(Findings, ANameWithLettersItsNamingScreenLacksIsSaid) {
    PcWithSave pc(fixture::SoundSaveOfLanguage("french"));
    QListWidget* list = pc.window->Findings()->List();
    const int row = RowStartingWith(list, "Party, slot 2: BULBIZARRE Bébé");
    ASSERT_GE(row, 0) << list->count();
    EXPECT_TRUE(list->item(row)->text().contains("holds é, which the naming screen of its games does not offer"))
        << list->item(row)->text().toStdString();
    EXPECT_EQ(pc.window->Findings()->Summary(), "The game takes this save as it is.");
}

// A move known twice is said as information: the game never teaches one
// twice, but battles with both.
TEST(Findings, AMoveKnownTwiceIsSaidAsInformation) {
    std::vector<uint8_t> image = fixture::SoundSave();
    image[0x2F34 + 9] = 33, image[0x2F34 + 30] = 35;  // TACKLE again where GROWL was
    fixture::SealMainData(image);
    PcWithSave pc(image);
    QListWidget* list = pc.window->Findings()->List();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Party, slot 1: BULBASAUR BULBA — knows TACKLE twice, as moves 1 and 2: the game never "
                                     "teaches a move twice, but battles with both");
    EXPECT_EQ(pc.window->Findings()->Summary(), "The game takes this save as it is.");
}

// A finding's key leads to the page that shows its region, and a member's
// key to the field it names there.
TEST(Findings, AKeyLeadsToItsPageAndAMembersKeyToItsField) {
    PcWithSave pc(WithLeviathan());
    pc::MainWindow& window = *pc.window;
    const std::pair<const char*, QWidget*> pages[] = {
        {"trainer.money", window.Trainer()}, {"pikachu.mood", window.Trainer()},   {"checksum.box4", window.Trainer()},
        {"pokedex.owned", window.Pokedex()}, {"bag.3", window.Items()},            {"pc_items", window.Items()},
        {"boxes.current", window.Boxes()},   {"boxes.3", window.Boxes()},          {"hall_of_fame", window.HallOfFame()},
        {"party.2.dvs.speed", window.Member()},
    };
    for (const auto& [key, page] : pages) {
        window.Pages()->setCurrentWidget(page == window.Trainer() ? static_cast<QWidget*>(window.Boxes()) : window.Trainer());
        window.JumpTo(key);
        EXPECT_EQ(window.Pages()->currentWidget(), page) << key;
    }
    const std::pair<const char*, const char*> fields[] = {
        {"dvs.speed", "Speed DV"},       {"stat_exp.attack", "Attack stat experience"}, {"stats.defense", "Stored Defense"},
        {"stats", "Stored HP"},          {"moves.2.pp", "PP of move 2"},                {"moves.4.pp_ups", "PP Ups of move 4"},
    };
    for (const auto& [key, name] : fields) {
        QWidget* field = window.Member()->FieldOf(key);
        ASSERT_NE(field, nullptr) << key;
        EXPECT_EQ(field->accessibleName().toStdString(), name) << key;
    }
}

}  // namespace
