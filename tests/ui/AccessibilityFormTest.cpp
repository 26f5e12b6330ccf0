// The window as a screen reader and a keyboard-only user meet it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/FormDriver.h"
#include "ui/HeldChanges.h"

namespace {

TComboBox* Chooser(TForm1& f, int index) {
    TComboBox* choosers[] = {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.ComboBox4, f.ComboBox5, f.ComboBox6};
    return choosers[index];
}

std::string AccessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
}

TEST(ScreenReader, EveryEditAndChooserIsNamedByItsLabel) {
    auto f = form::NewEditor();
    struct Case { TControl* control; const char* name; } cases[] = {
        {f->ComboBox1, "Mas Pokemony:"}, {f->ComboBox2, "Pokemon:"}, {f->Edit1, "Level:"},
        {f->Edit2, "Energie:"},          {f->Edit3, "Attack:"},      {f->Edit4, "Defense:"},
        {f->Edit5, "Speed:"},            {f->Edit6, "Special:"},     {f->Edit8, "Exp.Points:"},
        {f->Edit9, "Jmeno:"},            {f->Edit7, "OT ID:"},       {f->Edit10, "OT:"},
        {f->ComboBox3, "Moves: 1"},      {f->ComboBox4, "Moves: 2"}, {f->ComboBox5, "Moves: 3"},
        {f->ComboBox6, "Moves: 4"}};
    for (auto c : cases) EXPECT_EQ(AccessibleName(c.control->Widget()), c.name);
}

// On Linux Qt names a chooser by the item it shows, and screen readers find
// its label through the label relation; so the relation has to hold while
// the controls show a member.
TEST(ScreenReader, LabelsStayLinkedToTheirControlsWhileAMemberIsShown) {
    auto f = form::NewEditor();
    f->ComboBox1->Add("PIKACHU");
    f->EnableEditor();
    f->ComboBox1->SetItemIndex(0);
    f->ComboBox2->SetItemIndex(24);
    for (TEdit* edit : form::TenEdits(*f)) edit->SetText("12");
    struct Case { TLabel* label; TControl* control; } cases[] = {
        {f->Label9, f->ComboBox1}, {f->Label1, f->ComboBox2}, {f->Label2, f->Edit1},  {f->Label3, f->Edit2},
        {f->Label4, f->Edit3},     {f->Label5, f->Edit4},     {f->Label6, f->Edit5},  {f->Label7, f->Edit6},
        {f->Label11, f->Edit8},    {f->Label12, f->Edit9},    {f->Label8, f->Edit7},  {f->Label13, f->Edit10}};
    for (auto c : cases) {
        auto relations = QAccessible::queryAccessibleInterface(c.control->Widget())->relations(QAccessible::Label);
        ASSERT_EQ(relations.size(), 1) << c.label->Caption();
        EXPECT_EQ(relations[0].first, QAccessible::queryAccessibleInterface(c.label->Widget())) << c.label->Caption();
        EXPECT_EQ(relations[0].first->text(QAccessible::Name).toStdString(), c.label->Caption());
    }
}

// A chooser that no label names keeps the name it was given once it shows
// an item; one that a label names is named by its item, as Qt names combo
// boxes on Linux. Either way the item shown is its value, and its text,
// where a screen reader reads a combo box's value over AT-SPI.
TEST(ScreenReader, ChoosersKeepTheirNamesAndReadTheirItemWhileAMemberIsShown) {
    auto f = form::NewEditor();
    f->ComboBox1->Add("PIKACHU");
    f->EnableEditor();
    f->ComboBox1->SetItemIndex(0);
    f->ComboBox2->SetItemIndex(24);
    int row = 0;
    for (TComboBox* move : {f->ComboBox3, f->ComboBox4, f->ComboBox5, f->ComboBox6}) move->SetItemIndex(row += 7);
    struct Case { TComboBox* chooser; std::string name; } cases[] = {
        {f->ComboBox1, "PIKACHU"},  {f->ComboBox2, f->ComboBox2->Item(24)}, {f->ComboBox3, "Moves: 1"},
        {f->ComboBox4, "Moves: 2"}, {f->ComboBox5, "Moves: 3"},             {f->ComboBox6, "Moves: 4"}};
    for (const Case& c : cases) {
        const std::string item = c.chooser->Item(c.chooser->ItemIndex());
        QAccessibleInterface* chooser = QAccessible::queryAccessibleInterface(c.chooser->Widget());
        EXPECT_EQ(chooser->text(QAccessible::Name).toStdString(), c.name) << item;
        EXPECT_EQ(chooser->text(QAccessible::Value).toStdString(), item) << c.name;
        QAccessibleTextInterface* text = chooser->textInterface();
        ASSERT_NE(text, nullptr) << c.name;
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), item) << c.name;
    }
}

// A focused chooser's item is its selected text, as the original platform
// highlights it: a screen reader speaks a new item put in as selected text.
TEST(ScreenReader, TheItemOfTheFocusedChooserIsItsSelectedText) {
    auto f = form::NewEditor();
    f->EnableEditor();
    f->Show();
    QApplication::setActiveWindow(f->Window());
    f->ComboBox3->SetItemIndex(1);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(f->ComboBox3->Widget())->textInterface();
    ASSERT_NE(text, nullptr);
    f->ComboBox4->Widget()->setFocus();
    EXPECT_EQ(text->selectionCount(), 0);

    f->ComboBox3->Widget()->setFocus();
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, text->characterCount());
    EXPECT_EQ(text->text(start, end).toStdString(), f->ComboBox3->Item(1));
}

// What a screen reader finds of Qt's own combo box: the role, the popup list
// as the one child, and the actions that open and close it.
TEST(ScreenReader, ChoosersAreComboBoxesWhoseActionsOpenAndCloseTheirList) {
    auto f = form::NewEditor();
    f->ComboBox1->Add("PIKACHU");
    f->EnableEditor();
    f->Show();
    for (int index = 0; index < 6; ++index) {
        auto* combo = static_cast<QComboBox*>(Chooser(*f, index)->Widget());
        QAccessibleInterface* chooser = QAccessible::queryAccessibleInterface(combo);
        EXPECT_EQ(chooser->role(), QAccessible::ComboBox) << index;
        ASSERT_EQ(chooser->childCount(), 1) << index;
        QAccessibleInterface* list = chooser->child(0);
        ASSERT_NE(list, nullptr) << index;
        EXPECT_EQ(list->object(), combo->view()) << index;
        EXPECT_EQ(list->parent(), chooser) << index;
        EXPECT_EQ(chooser->indexOfChild(list), 0) << index;

        QAccessibleActionInterface* actions = chooser->actionInterface();
        ASSERT_NE(actions, nullptr) << index;
        EXPECT_EQ(actions->actionNames(),
                  QStringList({QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()}));
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_TRUE(combo->view()->isVisible()) << index;
        EXPECT_TRUE(chooser->state().expanded) << index;
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_FALSE(combo->view()->isVisible()) << index;
        EXPECT_FALSE(chooser->state().expanded) << index;
    }
}

// Each character of the item shown lies where the chooser draws it, on the
// screen, so a screen reader's review by the mouse finds the character
// under the pointer.
TEST(ScreenReader, EachCharacterOfTheShownItemLiesWhereTheChooserDrawsIt) {
    auto f = form::NewEditor();
    f->EnableEditor();
    f->Window()->move(200, 150);
    f->Show();
    f->ComboBox3->SetItemIndex(1);
    QWidget* combo = f->ComboBox3->Widget();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(combo)->textInterface();
    ASSERT_NE(text, nullptr);
    const int count = text->characterCount();
    ASSERT_GT(count, 0);
    const QRect chooser(combo->mapToGlobal(QPoint(0, 0)), combo->size());
    for (int offset = 0; offset < count; ++offset) {
        const QRect character = text->characterRect(offset);
        EXPECT_TRUE(chooser.contains(character)) << offset;
        EXPECT_EQ(text->offsetAtPoint(character.center()), offset);
    }
    EXPECT_TRUE(text->characterRect(count).isEmpty());
    EXPECT_EQ(text->offsetAtPoint(chooser.bottomRight() + QPoint(1, 1)), -1);

    // The first letter's ink starts at its left edge, give or take its bearing.
    const QImage drawn = combo->grab().toImage();
    const QRect first = text->characterRect(0).translated(-chooser.topLeft());
    int inkLeft = -1;
    for (int x = 0; x < drawn.width() && inkLeft < 0; ++x)
        for (int y = first.top(); y <= first.bottom(); ++y)
            if (qGray(drawn.pixel(x, y)) < 96) {
                inkLeft = x;
                break;
            }
    EXPECT_NEAR(inkLeft, first.left(), 2);
}

// A screen reader puts a line together from the runs of text attributes it
// is given. A line edit's text, in the window or as a file dialog's file
// name, has none: one run, the whole text, so no character is left out.
// Its selection is the one the user made, whole.
TEST(ScreenReader, ALineEditIsReadWholeWithItsSelection) {
    auto f = form::NewEditor();
    f->EnableEditor();
    f->Show();
    QApplication::setActiveWindow(f->Window());
    QLineEdit fileName(f->Window());
    for (QLineEdit* edit : {static_cast<QLineEdit*>(f->Edit7->Widget()), &fileName}) {
        edit->setText(edit == &fileName ? "party.sav" : "4660");
        const QString shown = edit->text();
        const int count = int(shown.size());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        QAccessibleTextInterface* text = accessible->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::EditableText);
        EXPECT_EQ(accessible->text(QAccessible::Value), shown);
        for (int offset = 0; offset <= count; ++offset) {
            int start = -1, end = -1;
            EXPECT_EQ(text->attributes(offset, &start, &end), "");
            EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, count)) << offset;
        }
        EXPECT_EQ(text->selectionCount(), 0);
        edit->setSelection(1, 2);
        int start = -1, end = -1;
        ASSERT_EQ(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        EXPECT_EQ(text->text(start, end), shown.mid(1, 2));
        edit->selectAll();
        text->selection(0, &start, &end);
        EXPECT_EQ(text->text(start, end), shown);
        int lineStart = -1, lineEnd = -1;
        EXPECT_EQ(text->textAtOffset(count, QAccessible::LineBoundary, &lineStart, &lineEnd), shown);
    }
}

// Each character of an edit's text lies where the edit draws it, on the
// screen, so a screen reader's review by the mouse finds the character
// under the pointer.
TEST(ScreenReader, EachCharacterOfAnEditLiesWhereTheEditDrawsIt) {
    auto f = form::NewEditor();
    f->EnableEditor();
    f->Window()->move(200, 150);
    f->Show();
    f->Edit9->SetText("SPARKY");
    QWidget* edit = f->Edit9->Widget();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(edit)->textInterface();
    ASSERT_NE(text, nullptr);
    const QRect box(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    for (int offset = 0; offset < 6; ++offset) {
        const QRect character = text->characterRect(offset);
        EXPECT_TRUE(box.contains(character)) << offset;
        EXPECT_EQ(text->offsetAtPoint(character.center()), offset);
        if (offset > 0) {
            EXPECT_EQ(character.left(), text->characterRect(offset - 1).right() + 1) << offset;
        }
    }
    EXPECT_TRUE(text->characterRect(6).isEmpty());
    EXPECT_EQ(text->offsetAtPoint(box.bottomRight() + QPoint(1, 1)), -1);

    // The first letter's ink starts at its left edge, give or take its bearing.
    const QImage drawn = edit->grab().toImage();
    const QRect first = text->characterRect(0).translated(-box.topLeft());
    int inkLeft = -1;
    for (int x = 0; x < drawn.width() && inkLeft < 0; ++x)
        for (int y = first.top(); y <= first.bottom(); ++y)
            if (qGray(drawn.pixel(x, y)) < 96) {
                inkLeft = x;
                break;
            }
    EXPECT_NEAR(inkLeft, first.left(), 2);
}

// A chooser's item has no text attributes either: one run, the whole item.
TEST(ScreenReader, AChoosersItemIsOneRunOfText) {
    auto f = form::NewEditor();
    f->ComboBox3->SetItemIndex(1);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(f->ComboBox3->Widget())->textInterface();
    ASSERT_NE(text, nullptr);
    const int count = text->characterCount();
    for (int offset = 0; offset <= count; ++offset) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, count)) << offset;
    }
}

// The factory that gives our choosers their face leaves other combo boxes,
// such as those of the file dialogs, to Qt.
TEST(ScreenReader, OtherComboBoxesKeepQtsFace) {
    auto f = form::NewEditor();  // its choosers put the factory in place
    QComboBox other;
    other.addItem("Pokemon RED/BLUE/YELLOW save (*.sav)");
    other.setAccessibleName("Files of type");
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(&other);
    EXPECT_EQ(combo->text(QAccessible::Name).toStdString(), "Pokemon RED/BLUE/YELLOW save (*.sav)");
    EXPECT_EQ(combo->textInterface(), nullptr);
}

// Screen readers announce a notification wherever the focus is; the message
// line is the one, named by its message, and the captions stay labels.
TEST(ScreenReader, TheMessageLineIsANotificationNamedByItsMessage) {
    auto f = form::NewEditor();
    f->pmsg->SetCaption("Spatna delka souboru !");
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(f->pmsg->Widget());
    EXPECT_EQ(line->role(), QAccessible::Notification);
    EXPECT_EQ(line->text(QAccessible::Name).toStdString(), "Spatna delka souboru !");
    for (TLabel* caption : {f->Label1, f->Label10, f->Label13})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(caption->Widget())->role(), QAccessible::StaticText)
            << caption->Caption();
}

// An action that succeeded may say so to a screen reader alone: the line
// shows nothing and is heard by the sentence, until the next caption, empty
// or not, takes its place; put while a handler holds its changes, it comes
// with them.
TEST(ScreenReader, AnAnnouncementIsHeardByTheLinesNameWhileTheLineShowsNothing) {
    auto f = form::NewEditor();
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(f->pmsg->Widget());
    auto shown = [&] { return static_cast<QLabel*>(f->pmsg->Widget())->text().toStdString(); };
    f->pmsg->SetCaption("Spatna delka souboru !");
    f->pmsg->Announce("SAV zapsan.");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(line->text(QAccessible::Name).toStdString(), "SAV zapsan.");
    f->pmsg->SetCaption("");
    EXPECT_EQ(line->text(QAccessible::Name).toStdString(), "");
    {
        const HeldChanges held;
        f->pmsg->Announce("SAV zapsan.");
        EXPECT_EQ(line->text(QAccessible::Name).toStdString(), "");
    }
    EXPECT_EQ(line->text(QAccessible::Name).toStdString(), "SAV zapsan.");
    f->pmsg->SetCaption("Soubor SAV nelze zapsat !");
    EXPECT_EQ(shown(), "Soubor SAV nelze zapsat !");
    EXPECT_EQ(line->text(QAccessible::Name).toStdString(), "Soubor SAV nelze zapsat !");
}

// Sends a key to whatever has the keyboard focus, as the keyboard would.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
}

struct OpeningKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const OpeningKey& opening, std::ostream* out) { *out << opening.name; }

const OpeningKey kOpeningKeys[] = {
    {"F4", Qt::Key_F4, Qt::NoModifier}, {"AltDown", Qt::Key_Down, Qt::AltModifier}, {"Space", Qt::Key_Space, Qt::NoModifier}};

class ChooserByKeyboard : public testing::TestWithParam<std::tuple<int, OpeningKey>> {};

TEST_P(ChooserByKeyboard, OpensAndPicksTheNextItem) {
    auto [chooserIndex, opening] = GetParam();
    auto f = form::NewEditor();
    for (const char* member : {"PIKACHU", "RAICHU", "ONIX"}) f->ComboBox1->Add(member);
    f->EnableEditor();
    f->Show();
    TComboBox* chooser = Chooser(*f, chooserIndex);
    auto* combo = static_cast<QComboBox*>(chooser->Widget());
    std::vector<TObject*> changes;
    chooser->OnChange = [&](TObject* sender) { changes.push_back(sender); };
    chooser->SetItemIndex(0);
    f->Window()->activateWindow();
    combo->setFocus();
    QApplication::processEvents();

    Press(opening.key, opening.modifiers);
    ASSERT_TRUE(combo->view()->isVisible());
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);

    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(chooser->ItemIndex(), 1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], chooser);
}

INSTANTIATE_TEST_SUITE_P(AllChoosersAllOpeningKeys, ChooserByKeyboard,
                         testing::Combine(testing::Range(0, 6), testing::ValuesIn(kOpeningKeys)),
                         [](const auto& info) {
                             return "ComboBox" + std::to_string(std::get<0>(info.param) + 1) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
