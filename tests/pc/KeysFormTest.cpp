#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>
#include <map>

#include "pc/BoxesPage.h"
#include "pc/FindingsPanel.h"
#include "pc/MemberPage.h"
#include "pc/NoticeBar.h"
#include "pc/SlotButton.h"
#include "pc/TrainerPage.h"
#include "tests/pc/PcWithSave.h"

namespace {

using save::MemberSlot;

QSpinBox* Field(PcWithSave& pc, const char* key) { return qobject_cast<QSpinBox*>(pc.window->Trainer()->FieldOf(key)); }
// The money's three bytes of decimal digits, read as hex: 0x5000 for 5000.
uint32_t MoneyInSave(PcWithSave& pc) {
    const std::vector<uint8_t> bytes = pc.Bytes();
    return uint32_t(bytes[0x25F3]) << 16 | uint32_t(bytes[0x25F4]) << 8 | bytes[0x25F5];
}

// The money typed and left by Tab is one step of the save, which Ctrl+Z
// undoes and Ctrl+Shift+Z redoes from the next field; a field holding
// typing of its own that is not yet committed takes Ctrl+Z for itself.
TEST(Keys, UndoAndRedoReachTheSaveFromTheNextField) {
    PcWithSave pc(fixture::SoundSave());
    QSpinBox* money = Field(pc, "trainer.money");
    money->setFocus();
    QTest::keyClick(money, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(money, "5000");
    QTest::keyClick(money, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, money);
    ASSERT_EQ(MoneyInSave(pc), 0x5000u);

    QTest::keyClick(next, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(MoneyInSave(pc), 0x3000u);
    EXPECT_EQ(money->value(), 3000);
    QTest::keyClick(next, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(MoneyInSave(pc), 0x5000u);
    EXPECT_EQ(money->value(), 5000);

    QSpinBox* coins = Field(pc, "trainer.coins");
    coins->setFocus();
    QTest::keyClick(coins, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(coins, "12");
    QTest::keyClick(coins, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(MoneyInSave(pc), 0x5000u) << "the save's step was undone while the coins held typing of their own";
    EXPECT_NE(coins->cleanText(), "12");
}

// The mnemonic key of a text with &, or an empty sequence.
QKeySequence KeyOf(const QString& text) { return QKeySequence::mnemonic(text); }

// The Alt letters of the controls that show in root, added to letters.
void AddControlLetters(QWidget* root, std::multimap<QString, QString>& letters) {
    auto add = [&](const QString& text) {
        const QKeySequence key = KeyOf(text);
        if (!key.isEmpty()) letters.emplace(key.toString(), text);
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title());
    }
}

// Every Alt letter a window offers while page is shown: the menus', and
// those of the controls that show.
std::multimap<QString, QString> AltLetters(PcWithSave& pc) {
    std::multimap<QString, QString> letters;
    for (QAction* top : pc.window->menuBar()->actions())
        if (const QKeySequence key = KeyOf(top->text()); !key.isEmpty()) letters.emplace(key.toString(), top->text());
    AddControlLetters(pc.window.get(), letters);
    return letters;
}

// The letters of letters taken twice or more, each with the texts that take it.
QStringList Twice(const std::multimap<QString, QString>& letters) {
    QStringList twice;
    for (auto it = letters.begin(); it != letters.end(); it = letters.upper_bound(it->first)) {
        if (letters.count(it->first) < 2) continue;
        QStringList texts;
        for (auto [from, to] = letters.equal_range(it->first); from != to; ++from) texts << from->second;
        twice << it->first + QStringLiteral(" for ") + texts.join(QStringLiteral(", "));
    }
    return twice;
}

struct Language {
    const char* name;
    std::unique_ptr<QTranslator> translator;
};

std::vector<Language> Languages() {
    std::vector<Language> languages;
    languages.push_back({"English", nullptr});
    auto czech = std::make_unique<QTranslator>();
    EXPECT_TRUE(czech->load(QLocale(QLocale::Czech), "quorvane-pc", "_", ":/i18n"));
    languages.push_back({"Czech", std::move(czech)});
    return languages;
}

// In each language, no two things a window offers at one time share an Alt
// letter, nor two items of one menu their letter.
TEST(Keys, AltLettersAreUniqueInEveryLanguage) {
    for (Language& language : Languages()) {
        if (language.translator) QApplication::installTranslator(language.translator.get());
        {
            PcWithSave pc(fixture::PartyOfThreeAndBoxes());
            for (int page = 0; page < pc.window->Pages()->count(); ++page) {
                pc.window->Pages()->setCurrentIndex(page);
                for (const QString& twice : Twice(AltLetters(pc)))
                    ADD_FAILURE() << language.name << ", page " << page << ": " << twice.toStdString();
            }
            QList<QMenu*> menus = pc.window->menuBar()->findChildren<QMenu*>();
            menus << pc.window->Boxes()->MenuOf(save::MemberSlot::Party(0));
            for (QMenu* menu : menus) {
                std::map<QString, QString> seen;
                for (QAction* item : menu->actions()) {
                    const QKeySequence key = KeyOf(item->text());
                    if (key.isEmpty()) continue;
                    const auto [at, fresh] = seen.emplace(key.toString(), item->text());
                    EXPECT_TRUE(fresh) << language.name << ": " << item->text().toStdString() << " and "
                                       << at->second.toStdString() << " in " << menu->title().toStdString();
                }
            }
        }
        if (language.translator) QApplication::removeTranslator(language.translator.get());
    }
}

// In each language, no dialog the save's commands open offers an Alt letter
// twice: moving a member or a whole box, a new member, a release, the backups,
// the overview of all boxes.
TEST(Keys, AltLettersAreUniqueInEveryDialog) {
    const struct {
        QKeySequence key;
        MemberSlot on;
    } opening[] = {{QKeySequence(Qt::CTRL | Qt::Key_M), MemberSlot::Party(0)},
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), MemberSlot::Box(2, 0)},
                   {QKeySequence(Qt::CTRL | Qt::Key_N), MemberSlot::Party(3)},
                   {QKeySequence(Qt::Key_Delete), MemberSlot::Party(0)},
                   {QKeySequence(Qt::CTRL | Qt::Key_B), MemberSlot::Party(0)},
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), MemberSlot::Party(0)}};
    for (Language& language : Languages()) {
        if (language.translator) QApplication::installTranslator(language.translator.get());
        {
            PcWithSave pc(fixture::PartyOfThreeAndBoxes());
            pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
            QStringList seen;
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                seen << dialog->windowTitle();
                std::multimap<QString, QString> letters;
                AddControlLetters(dialog, letters);
                for (const QString& twice : Twice(letters))
                    ADD_FAILURE() << language.name << ", " << dialog->windowTitle().toStdString() << ": "
                                  << twice.toStdString();
                dialog->reject();
            });
            look.start(10);
            for (const auto& [key, on] : opening) {
                pc.window->Boxes()->FocusSlot(on);
                QAction* action = pc.ActionOfKey(key);
                ASSERT_NE(action, nullptr) << key.toString().toStdString();
                const qsizetype before = seen.size();
                action->trigger();
                EXPECT_EQ(seen.size(), before + 1) << language.name << ": " << action->text().toStdString()
                                                   << " opened no dialog";
            }
        }
        if (language.translator) QApplication::removeTranslator(language.translator.get());
    }
}

// No Alt letter a page offers changes the save: a player trying a page's
// letters to reach a field changes nothing, and no dialog opens. A button
// that changes the save is reached by its menu or by Tab.
TEST(Keys, NoAltLetterOfAPageChangesTheSave) {
    for (Language& language : Languages()) {
        if (language.translator) QApplication::installTranslator(language.translator.get());
        {
            PcWithSave pc(fixture::PartyOfThreeAndBoxes());
            QStringList opened;
            QTimer close;
            QObject::connect(&close, &QTimer::timeout, [&] {
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    opened << dialog->windowTitle();
                    dialog->reject();
                }
            });
            close.start(10);
            for (int page = 0; page < pc.window->Pages()->count(); ++page) {
                pc.window->Pages()->setCurrentIndex(page);
                for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter) {
                    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : pc.window.get();
                    QTest::keyClick(focus, Qt::Key(letter), Qt::AltModifier);
                    // A menu opened by its letter is closed again.
                    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
                }
                // A button pressed by its letter clicks once its press has shown.
                QTest::qWait(200);
                EXPECT_EQ(pc.window->CurrentSession().Undo()->count(), 0)
                    << language.name << ", page " << page << ": " << pc.UndoText().toStdString();
                EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original)) << language.name << ", page " << page;
            }
            EXPECT_TRUE(opened.isEmpty()) << language.name << ": " << opened.join(", ").toStdString();
        }
        if (language.translator) QApplication::removeTranslator(language.translator.get());
    }
}

// Ctrl+1 to Ctrl+6 show a page with the keyboard on its first control,
// wherever the keyboard was: in the findings too.
TEST(Keys, ThePageKeysPutTheKeyboardOnThePage) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    QTabWidget* pages = pc.window->Pages();
    for (int page = pages->count() - 1; page >= 0; --page) {
        pc.window->Findings()->List()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + page), Qt::ControlModifier);
        EXPECT_EQ(pages->currentIndex(), page);
        EXPECT_TRUE(pages->currentWidget()->isAncestorOf(QApplication::focusWidget()))
            << "page " << page << ": the keyboard is on " << QApplication::focusWidget()->metaObject()->className();
    }
}

// In each language, each menu's Alt letter opens that menu, whichever page shows.
TEST(Keys, EveryMenusAltLetterOpensIt) {
    for (Language& language : Languages()) {
        if (language.translator) QApplication::installTranslator(language.translator.get());
        {
            PcWithSave pc(fixture::PartyOfThreeAndBoxes());
            for (int page = 0; page < pc.window->Pages()->count(); ++page) {
                pc.window->Pages()->setCurrentIndex(page);
                for (QAction* top : pc.window->menuBar()->actions()) {
                    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : pc.window.get();
                    QTest::keySequence(focus, KeyOf(top->text()));
                    EXPECT_TRUE(top->menu()->isVisible()) << language.name << ", page " << page << ": "
                                                          << KeyOf(top->text()).toString().toStdString() << " did not open "
                                                          << top->text().toStdString();
                    top->menu()->hide();
                }
            }
        }
        if (language.translator) QApplication::removeTranslator(language.translator.get());
    }
}

// Menu items tell a screen reader their letter and their shortcut, in the
// places a screen reader reads them from.
TEST(Keys, MenuItemsTellTheirShortcuts) {
    PcWithSave pc(fixture::SoundSave());
    std::map<QString, QStringList> expected = {
        {"&Open…", {"o", "", "Ctrl+O"}},
        {"&Write", {"w", "", "Ctrl+S"}},
        {"Open &recent", {}},
    };
    for (QAction* a : pc.window->menuBar()->findChildren<QAction*>()) {
        const auto it = expected.find(a->text());
        if (it == expected.end()) continue;
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(a);
        ASSERT_NE(item, nullptr) << a->text().toStdString();
        ASSERT_NE(item->actionInterface(), nullptr);
        const QString press = item->actionInterface()->actionNames().value(0);
        if (it->second.isEmpty()) {
            EXPECT_EQ(press, QAccessibleActionInterface::showMenuAction()) << "a submenu opens";
        } else {
            EXPECT_EQ(item->actionInterface()->keyBindingsForAction(press), it->second) << a->text().toStdString();
            EXPECT_EQ(item->text(QAccessible::Name), pc::Spoken(a->text()));
        }
        expected.erase(it);
    }
    EXPECT_TRUE(expected.empty()) << expected.size() << " items not found";
}

// Enter presses a push button and a tool button that have the focus.
TEST(Keys, EnterPressesTheFocusedButton) {
    std::vector<uint8_t> image = fixture::PartyOfThreeAndBoxes();
    image[0x2F34 + 33] = 9;  // BULBA at level 9 with the experience of level 5
    fixture::SealMainData(image);
    PcWithSave pc(image);
    pc.window->Findings()->List()->setCurrentRow(0);
    auto* fix = pc.window->Findings()->findChild<QPushButton*>();
    ASSERT_TRUE(fix->isEnabled());
    fix->setFocus();
    QTest::keyClick(fix, Qt::Key_Return);
    EXPECT_EQ(pc.Bytes()[0x2F34 + 33], 5) << "Enter on the fix button did not put in the game's value";

    pc.window->Notice()->Say("Nothing is cut: cut a member first.");
    auto* close = pc.window->Notice()->findChild<QToolButton*>();
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pc.window->Notice()->Text(), "") << "Enter on the close button left the message";
}

// The name a screen reader gives a focus stop.
QString NameOf(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// Tab, from any page, stops only where a screen reader names what it is on.
TEST(Keys, EveryTabStopIsNamed) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    for (int page = 0; page < pc.window->Pages()->count(); ++page) {
        pc.window->Pages()->setCurrentIndex(page);
        QWidget* start = pc.window->Pages()->currentWidget();
        QWidget* w = start;
        for (int step = 0; step < 1000; ++step) {
            w = w->nextInFocusChain();
            if (w == start) break;
            if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() ||
                w->window() != pc.window.get() || qobject_cast<QTabBar*>(w))
                continue;
            // The text field of a spin box or chooser is the named control's.
            if (qobject_cast<QLineEdit*>(w) && w->parentWidget() &&
                (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget())))
                continue;
            EXPECT_FALSE(NameOf(w).isEmpty()) << w->metaObject()->className() << " on page " << page;
        }
    }
}

// A text field's value is one run of text, all of it: a screen reader that
// puts the line together from the runs reads "ASH", not "AS".
TEST(Keys, TextValuesAreReadWhole) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    for (const char* key : {"trainer.name", "trainer.money"}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(pc.window->Trainer()->FieldOf(key));
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->textInterface(), nullptr) << key;
        const int count = face->textInterface()->characterCount();
        ASSERT_GT(count, 1) << key;
        int start = -1, end = -1;
        face->textInterface()->attributes(count - 1, &start, &end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, count)) << key;
    }
}

// Showing a member, by Enter on its slot or the Member menu, puts the
// keyboard on the page's heading, which names the member.
TEST(Keys, TheMemberPageSaysWhichMemberItShows) {
    PcWithSave pc(fixture::PartyOfThreeAndBoxes());
    pc.window->Pages()->setCurrentWidget(pc.window->Boxes());
    pc.window->Boxes()->FocusSlot(MemberSlot::Party(1));
    QTest::keyClick(pc.window->Boxes()->ButtonOf(MemberSlot::Party(1)), Qt::Key_Return);
    EXPECT_EQ(pc.window->Pages()->currentWidget(), pc.window->Member());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(NameOf(QApplication::focusWidget()), "Party, slot 2: BULBASAUR IVY, level 5");

    // Ctrl+3 from a field of another page comes to the heading too.
    pc.window->Pages()->setCurrentWidget(pc.window->Trainer());
    Field(pc, "trainer.money")->setFocus();
    QTest::keyClick(Field(pc, "trainer.money"), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(pc.window->Pages()->currentWidget(), pc.window->Member());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(NameOf(QApplication::focusWidget()), "Party, slot 2: BULBASAUR IVY, level 5");
}

}  // namespace
