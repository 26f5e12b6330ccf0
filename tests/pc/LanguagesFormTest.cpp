#include <QAction>
#include <QDialogButtonBox>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdio>

#include "file/DataFolder.h"
#include "pc/BoxesPage.h"
#include "pc/FindingsPanel.h"
#include "pc/HallOfFamePage.h"
#include "pc/ItemsPage.h"
#include "pc/MemberPage.h"
#include "pc/NameChoosers.h"
#include "pc/NewMemberDialog.h"
#include "pc/NoticeBar.h"
#include "pc/Page.h"
#include "pc/PokedexPage.h"
#include "pc/SlotButton.h"
#include "pc/TrainerPage.h"
#include "save/ItemList.h"
#include "support/JapaneseSoundSave.h"
#include "support/LanguageSaves.h"
#include "tests/pc/PcWithSave.h"
#include "tests/pc/QuestionAnswer.h"

namespace {

using save::MemberSlot;
namespace european = fixture::european;
namespace japanese = fixture::japanese;

// The languages chosen for saves are kept in the data folder (and were, by
// earlier versions, in the settings), which every test shares: each test
// starts and ends without any.
class Languages : public testing::Test {
protected:
    Languages() { Forget(); }
    ~Languages() override { Forget(); }
    static void Forget() {
        QSettings().remove("languages");
        std::remove((file::DataFolder() + "/languages").c_str());
    }
};

std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, size_t at, size_t n) {
    return {bytes.begin() + long(at), bytes.begin() + long(at + n)};
}

// A name as a slot of the international layout holds it: its bytes, then
// the end mark up to 11.
std::vector<uint8_t> Slot11(std::vector<uint8_t> name) {
    name.resize(11, 0x50);
    return name;
}

// The Game menu's item of a language, as the user reads it ("German", or
// "German (guessed)" for the one the save is read in).
QAction* LanguageItem(PcWithSave& pc, const QString& language) {
    for (QAction* a : pc.window->menuBar()->findChildren<QAction*>())
        if (pc::Spoken(a->text()).section(QLatin1Char(' '), 0, 0) == language && a->isCheckable()) return a;
    return nullptr;
}

QString SlotName(PcWithSave& pc, const MemberSlot& slot) {
    pc::SlotButton* button = pc.window->Boxes()->ButtonOf(slot);
    return button ? button->accessibleName() : QString();
}

template <class Widget>
Widget* Labelled(QWidget* page, const QString& name) {
    for (Widget* w : page->findChildren<Widget*>())
        if (w->accessibleName() == name) return w;
    return nullptr;
}

QString MemberField(PcWithSave& pc, const char* key) {
    QWidget* field = pc.window->Member()->FieldOf(key);
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
    return qobject_cast<QComboBox*>(field)->currentText();
}

// Types text as a keyboard of its language does: a key press carrying each
// letter, kana too, for which no key of Qt's own stands.
void TypeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    for (const QChar letter : text) {
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
    QTest::keyClick(field, Qt::Key_Return);
}

void TypeIntoMember(PcWithSave& pc, const char* key, const QString& text) {
    QWidget* field = pc.window->Member()->FieldOf(key);
    auto* line = qobject_cast<QLineEdit*>(field);
    TypeInto(line ? line : qobject_cast<QComboBox*>(field)->lineEdit(), text);
}

// Fills the new member dialog as soon as it opens and presses OK.
void NewMemberAnswer(const QString& species, int level) {
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<pc::NewMemberDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QComboBox*>()->setCurrentText(species);
        dialog->findChild<QSpinBox*>()->setValue(level);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
}

QStringList Entries(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

// A German save names its members, moves, items, types and species as the
// German games do, on every page and in every chooser.
TEST_F(Languages, AGermanSaveShowsItsNamesOnEveryPageAndInTheChoosers) {
    PcWithSave pc(european::SaveWithCharizard(european::kKaefer));
    ASSERT_TRUE(pc.opened);
    EXPECT_EQ(SlotName(pc, MemberSlot::Party(0)), "Party, slot 1: GLURAK KÄFER, level 5");
    EXPECT_EQ(SlotName(pc, MemberSlot::Party(1)), "Party, slot 2: BISASAM BULBA, level 5");
    EXPECT_TRUE(pc.window->windowTitle().contains("Pokemon Red/Blue, German"));

    pc.window->Choice().Choose(MemberSlot::Party(0));
    EXPECT_EQ(MemberField(pc, "species"), "GLURAK");
    EXPECT_EQ(MemberField(pc, "nickname"), "KÄFER");
    EXPECT_EQ(MemberField(pc, "moves.1"), "KRATZER");
    EXPECT_EQ(MemberField(pc, "moves.2"), "HEULER");
    EXPECT_EQ(Labelled<QLabel>(pc.window->Member(), "Types")->text(), "FEUER / FLUG");
    const QStringList species = Entries(qobject_cast<QComboBox*>(pc.window->Member()->FieldOf("species")));
    EXPECT_TRUE(species.contains("GLURAK"));
    EXPECT_TRUE(species.contains("BISASAM"));
    EXPECT_FALSE(species.contains("CHARIZARD"));
    const QStringList moves = Entries(qobject_cast<QComboBox*>(pc.window->Member()->FieldOf("moves.3")));
    EXPECT_TRUE(moves.contains("GLUT"));
    EXPECT_FALSE(moves.contains("EMBER"));

    EXPECT_EQ(pc.window->Items()->TableOf(save::ItemStore::Bag)->item(0, 0)->text(), "TRANK");
    const QStringList items = Entries(Labelled<QComboBox>(pc.window->Items(), "New item (Bag)"));
    EXPECT_TRUE(items.contains("TRANK"));
    EXPECT_FALSE(items.contains("POTION"));
    EXPECT_EQ(Labelled<QTableWidget>(pc.window->Pokedex(), "Pokedex")->item(5, 1)->text(), "GLURAK");
    QTreeWidgetItem* team = Labelled<QTreeWidget>(pc.window->HallOfFame(), "Hall of Fame teams")->topLevelItem(0);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->child(0)->text(0), "GLURAK KÄFER");

    // What is said of a member names it so too.
    ASSERT_TRUE(pc.window->Boxes()->Move(MemberSlot::Party(0), MemberSlot::Box(1, 0)));
    EXPECT_EQ(pc.window->Notice()->Text(), "GLURAK KÄFER moved to Box 2, slot 1.");
}

// The findings name a member and its types as the save's games do.
TEST_F(Languages, TheFindingsNameMembersInTheSavesLanguage) {
    std::vector<uint8_t> image = european::SaveWithCharizard(european::kKaefer);
    image[european::kFirstRecord + 33] = 9;        // level 9 with the experience of level 5
    image[european::kFirstRecord + 6] = 0x14;      // FIRE alone, not FIRE and FLYING
    fixture::SealMainData(image);
    PcWithSave pc(image);
    QStringList texts;
    for (int row = 0; row < pc.window->Findings()->List()->count(); ++row)
        texts << pc.window->Findings()->List()->item(row)->text();
    EXPECT_TRUE(texts.contains("Party, slot 1: GLURAK KÄFER — level 9 but experience 135 gives level 5: the game sets "
                               "level 5 at its next experience gain"))
        << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains("Party, slot 1: GLURAK KÄFER — types FEUER, not its species' FEUER / FLUG: the game "
                               "battles with the stored types until it evolves"))
        << texts.join('\n').toStdString();
}

// The HM move the game's Day Care refuses is named as the save's games name it.
TEST_F(Languages, TheDayCaresQuestionNamesTheHmMoveInTheSavesLanguage) {
    std::vector<uint8_t> image = european::SaveWithCharizard(european::kKaefer);
    image[european::kFirstRecord + 44 + 10] = 57;  // BULBA knows SURF in its third slot,
    image[european::kFirstRecord + 44 + 31] = 15;  // with its PP
    fixture::SealMainData(image);
    PcWithSave pc(image);
    QuestionAnswer no(QMessageBox::No);
    EXPECT_FALSE(pc.window->Boxes()->Move(MemberSlot::Party(1), MemberSlot::Daycare()));
    EXPECT_TRUE(no.said.startsWith("BULBA knows SURFER, an HM move")) << no.said.toStdString();
    EXPECT_EQ(pc.window->Notice()->Text(), "Not changed: the game's Day Care takes no member that knows an HM move (SURFER).");
}

// Each language's letters are written as its games write them; KÄFER typed
// into a German save is the German games' bytes.
TEST_F(Languages, KaeferTypedIntoAGermanSaveWritesTheGermanBytes) {
    PcWithSave pc(european::SaveWithCharizard(european::kGlurak));
    pc.window->Choice().Choose(MemberSlot::Party(0));
    TypeIntoMember(pc, "nickname", "KÄFER");
    EXPECT_EQ(Slice(pc.Bytes(), european::kFirstNickname, 11),
              (std::vector<uint8_t>{0x8A, 0xC0, 0x85, 0x84, 0x91, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50}));
    EXPECT_EQ(pc.UndoText(), "&Undo: nickname of GLURAK GLURAK → KÄFER");
}

// A letter the save's games cannot write is refused by name, in the
// window's words, and nothing is written.
TEST_F(Languages, ALetterTheGamesCannotWriteIsRefusedByName) {
    struct Case {
        const char* what;
        std::vector<uint8_t> save;
        const char* typed;
        const char* said;
    };
    const Case cases[] = {
        {"English", fixture::SoundSave(), "KÄFER", "Not changed: \"KÄFER\" holds Ä, a letter this game's names cannot hold."},
        {"German", european::SaveWithCharizard(european::kKaefer), "PEÑA",
         "Not changed: \"PEÑA\" holds Ñ, a letter this game's names cannot hold."},
        {"Japanese", japanese::SoundSave(), "ピカZ", "Not changed: \"ピカZ\" holds Z, a letter this game's names cannot hold."},
    };
    for (const Case& c : cases) {
        PcWithSave pc(c.save);
        pc.window->Choice().Choose(MemberSlot::Party(0));
        TypeIntoMember(pc, "nickname", QString::fromUtf8(c.typed));
        EXPECT_EQ(pc.window->Notice()->Text(), QString::fromUtf8(c.said)) << c.what;
        EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original)) << c.what;
    }
    QTranslator czech;
    ASSERT_TRUE(czech.load(QLocale(QLocale::Czech), "quorvane-pc", "_", ":/i18n"));
    QApplication::installTranslator(&czech);
    {
        PcWithSave pc(fixture::SoundSave());
        pc.window->Choice().Choose(MemberSlot::Party(0));
        TypeIntoMember(pc, "nickname", "KÄFER");
        EXPECT_TRUE(pc.window->Notice()->Text().contains("Ä")) << pc.window->Notice()->Text().toStdString();
    }
    QApplication::removeTranslator(&czech);
}

// The species chooser takes the game's name in the save's language and the
// English one alike, loosely spelt.
TEST_F(Languages, GlurakAndCharizardBothTakeInTheSpeciesChooser) {
    PcWithSave pc(european::SaveWithCharizard(european::kKaefer));
    pc.window->Choice().Choose(MemberSlot::Party(1));
    const size_t species = european::kFirstRecord + 44;
    const std::pair<const char*, uint8_t> typed[] = {
        {"GLURAK", 0xB4}, {"BULBASAUR", 0x99}, {"CHARIZARD", 0xB4}, {"bisasam", 0x99}, {"charizard", 0xB4}};
    for (const auto& [name, code] : typed) {
        TypeIntoMember(pc, "species", name);
        EXPECT_EQ(pc.Bytes()[species], code) << name;
        EXPECT_EQ(MemberField(pc, "species"), code == 0xB4 ? "GLURAK" : "BISASAM") << name;
    }
}

// A Japanese save opens whole: 8 boxes of 30, names of 5 kana on every page,
// its Hall of Fame and Day Care.
TEST_F(Languages, AJapaneseSaveOpensWithEightBoxesOfThirtyAndKanaNames) {
    PcWithSave pc(japanese::SoundSave());
    ASSERT_TRUE(pc.opened);
    EXPECT_TRUE(pc.window->windowTitle().contains("Pokemon Red/Blue, Japanese"));
    pc::BoxesPage* boxes = pc.window->Boxes();
    auto* chooser = Labelled<QComboBox>(boxes, "Box");
    ASSERT_EQ(chooser->count(), 8);
    EXPECT_EQ(chooser->itemText(7), "Box 8 (29 of 30)");
    boxes->ShowBox(7);
    int shown = 0;
    for (pc::SlotButton* slot : boxes->findChildren<pc::SlotButton*>())
        shown += slot->isVisibleTo(boxes) && slot->Slot().place == save::MemberPlace::Box;
    EXPECT_EQ(shown, 30);
    EXPECT_EQ(SlotName(pc, MemberSlot::Box(7, 28)), "Box 8, slot 29: フシギダネ フシギダネ, level 5");
    EXPECT_EQ(SlotName(pc, MemberSlot::Box(7, 29)), "Box 8, slot 30: empty");
    EXPECT_EQ(SlotName(pc, MemberSlot::Party(1)), "Party, slot 2: ピカチュウ ピカチュウ, level 5");
    EXPECT_EQ(SlotName(pc, MemberSlot::Daycare()), "Day Care: ピカチュウ ピカチュウ, level 5");

    EXPECT_EQ(qobject_cast<QLineEdit*>(pc.window->Trainer()->FieldOf("trainer.name"))->text(), "サトシ");
    EXPECT_EQ(qobject_cast<QLineEdit*>(pc.window->Trainer()->FieldOf("trainer.rival"))->text(), "シゲル");
    pc.window->Choice().Choose(MemberSlot::Party(1));
    EXPECT_EQ(MemberField(pc, "species"), "ピカチュウ");
    EXPECT_EQ(MemberField(pc, "moves.1"), "でんきショック");
    EXPECT_EQ(MemberField(pc, "ot_name"), "サトシ");
    EXPECT_EQ(Labelled<QLabel>(pc.window->Member(), "Types")->text(), "でんき");
    pc.window->Choice().Choose(MemberSlot::Party(0));
    EXPECT_EQ(Labelled<QLabel>(pc.window->Member(), "Types")->text(), "くさ / どく");
    pc.window->Choice().Choose(MemberSlot::Party(1));
    EXPECT_EQ(pc.window->Items()->TableOf(save::ItemStore::Bag)->item(0, 0)->text(), "キズぐすり");
    EXPECT_EQ(Labelled<QTableWidget>(pc.window->Pokedex(), "Pokedex")->item(24, 1)->text(), "ピカチュウ");
    QTreeWidgetItem* team = Labelled<QTreeWidget>(pc.window->HallOfFame(), "Hall of Fame teams")->topLevelItem(0);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->child(0)->text(0), "フシギダネ フシギダネ");
    EXPECT_EQ(team->child(1)->text(0), "ピカチュウ ピカチュウ");

    // The player's name in kana, a voiced one one byte; their members' OT names along.
    TypeInto(qobject_cast<QLineEdit*>(pc.window->Trainer()->FieldOf("trainer.name")), "レッド");
    const std::vector<uint8_t> red = {0xA7, 0xAC, 0x13, 0x50, 0x50, 0x50};
    EXPECT_EQ(Slice(pc.Bytes(), japanese::kPlayerName, 6), red);
    EXPECT_EQ(Slice(pc.Bytes(), japanese::kPartyOtNames, 6), red);
    EXPECT_EQ(MemberField(pc, "ot_name"), "レッド");

    // A name is at most 5 kana, as the game's naming screen takes it.
    TypeIntoMember(pc, "nickname", "ピカピカピカ");
    EXPECT_TRUE(pc.window->Notice()->Text().contains("takes 1 to 5 characters")) << pc.window->Notice()->Text().toStdString();
    TypeIntoMember(pc, "nickname", "ピカピカ");
    EXPECT_EQ(Slice(pc.Bytes(), japanese::kPartyNicknames + 6, 6),
              (std::vector<uint8_t>{0x41, 0x85, 0x41, 0x85, 0x50, 0x50}));
}

// A current box number beyond the Japanese games' 8 boxes is said to be
// none of the save's boxes, not of twelve.
TEST_F(Languages, ACurrentBoxBeyondTheLayoutsBoxesIsSaidSo) {
    std::vector<uint8_t> image = japanese::SoundSave();
    image[japanese::kCurrentBox] = 0x80 | 8;  // box 9, which the international games have
    japanese::SealMainData(image);
    PcWithSave pc(image);
    ASSERT_TRUE(pc.opened);
    QListWidget* findings = pc.window->Findings()->List();
    ASSERT_GE(findings->count(), 1);
    EXPECT_EQ(findings->item(0)->text(),
              "The current box — box number 8 is none of the save's boxes: the game corrupts memory at the next box change");
    EXPECT_FALSE(pc.window->Boxes()->Move(MemberSlot::Party(1), MemberSlot::Box(0, 0)));
    EXPECT_EQ(pc.window->Notice()->Text(), "Not changed: the save's current box number is none of its 8 boxes.");
}

// A Japanese backup put back into an international save's file (both are
// 32 KiB) is shown in its own layout: its boxes, its names.
TEST_F(Languages, BytesOfTheOtherLayoutPutBackAreShownInTheirs) {
    PcWithSave pc(fixture::SoundSave());
    pc.window->Boxes()->ShowBox(11);
    const save::WriteResult restored =
        pc.window->CurrentSession().RestoreBackup(pc.path, "restore", japanese::SoundSave(), {.restoreAnotherGame = true});
    ASSERT_EQ(restored.disk.outcome, file::WriteOutcome::Written);
    EXPECT_EQ(pc.window->Boxes()->ShownBox(), 0);
    EXPECT_EQ(Labelled<QComboBox>(pc.window->Boxes(), "Box")->currentText(), "Box 1 (0 of 30), current");
    EXPECT_EQ(SlotName(pc, MemberSlot::Party(0)), "Party, slot 1: フシギダネ フシギダネ, level 5");
    EXPECT_TRUE(pc.window->windowTitle().contains(", Japanese"));
    pc.Undo();
    EXPECT_EQ(SlotName(pc, MemberSlot::Party(0)), "Party, slot 1: BULBASAUR BULBA, level 5");
    EXPECT_FALSE(pc.window->windowTitle().contains(", Japanese"));
}

// However many slots the save's boxes have, each lies inside the window:
// none is a window of its own, shown or waiting to be.
TEST_F(Languages, EverySlotOfEitherLayoutLiesInTheWindow) {
    for (const auto& image : {fixture::SoundSave(), japanese::SoundSave(), fixture::SoundSave()}) {
        PcWithSave pc(image);
        const auto buttons = pc.window->findChildren<pc::SlotButton*>();
        EXPECT_EQ(buttons.size(), 6 + 1 + 30);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<pc::SlotButton*>(w)) << w->accessibleName().toStdString();
    }
}

// Japanese Yellow's Pikachu is where those games keep it.
TEST_F(Languages, JapaneseYellowsPikachuIsShownAndEdited) {
    PcWithSave pc(japanese::SoundYellowSave());
    auto* happiness = qobject_cast<QSpinBox*>(pc.window->Trainer()->FieldOf("pikachu"));
    ASSERT_TRUE(happiness->isVisibleTo(pc.window.get()));
    EXPECT_EQ(happiness->value(), 90);
    happiness->setValue(200);
    EXPECT_EQ(pc.Bytes()[japanese::kPikachuHappiness], 200);
}

// The last slot of the Japanese games' last box takes a new member, gives
// it up and takes it back, each through the window, and the bytes are where
// those games keep them.
TEST_F(Languages, BoxEightSlotThirtyIsSetMovedAndReadBack) {
    PcWithSave pc(japanese::SoundSave());
    pc::BoxesPage* boxes = pc.window->Boxes();
    const MemberSlot last = MemberSlot::Box(7, 29);
    boxes->FocusSlot(last);
    NewMemberAnswer("ピカチュウ", 5);
    boxes->NewMemberInChosen();
    EXPECT_EQ(SlotName(pc, last), "Box 8, slot 30: ピカチュウ ピカチュウ, level 5");
    const size_t box8 = japanese::BoxSlot(7);
    EXPECT_EQ(pc.Bytes()[box8], 30);
    EXPECT_EQ(pc.Bytes()[box8 + japanese::kBoxSpecies + 29], 0x54);
    EXPECT_EQ(pc.Bytes()[box8 + japanese::kBoxSpecies + 30], 0xFF);
    EXPECT_EQ(pc.Bytes()[box8 + japanese::kBoxRecords + 33 * 29], 0x54);
    EXPECT_EQ(Slice(pc.Bytes(), box8 + japanese::kBoxNicknames + 6 * 29, 6), japanese::kPikachu);

    ASSERT_TRUE(boxes->Move(last, MemberSlot::Party(2)));
    EXPECT_EQ(SlotName(pc, MemberSlot::Party(2)), "Party, slot 3: ピカチュウ ピカチュウ, level 5");
    boxes->ShowBox(7);
    EXPECT_EQ(SlotName(pc, last), "Box 8, slot 30: empty");
    EXPECT_EQ(pc.Bytes()[box8], 29);

    ASSERT_TRUE(boxes->Move(MemberSlot::Party(2), last));
    EXPECT_EQ(SlotName(pc, last), "Box 8, slot 30: ピカチュウ ピカチュウ, level 5");
    pc.window->Choice().Choose(last);
    EXPECT_EQ(MemberField(pc, "nickname"), "ピカチュウ");

    ASSERT_TRUE(pc.window->WriteSave());
    const std::vector<uint8_t> file = pc.FileBytes();
    EXPECT_EQ(file[box8 + japanese::kBoxRecords + 33 * 29], 0x54);
    EXPECT_EQ(file[japanese::kChecksumByte], japanese::Complement(file, japanese::kChecksumFirst, japanese::kChecksumLast));
    EXPECT_EQ(file[japanese::kBankBytes[1]], japanese::BankByteAfterAWrite(file, 1, pc.original[japanese::kBankBytes[1]]));
    EXPECT_EQ(file[japanese::kBankBytes[0]], pc.original[japanese::kBankBytes[0]]);
}

// The language chosen in the Game menu wins over the guess, is no edit of
// the save, and is the save's again at its next open, wherever its file is.
TEST_F(Languages, TheLanguageChosenWinsOverTheGuessAndIsRememberedForThatSave) {
    const std::vector<uint8_t> image = european::SaveWithCharizard(european::kKaefer);
    QString copy;
    {
        PcWithSave pc(image);
        QAction* german = LanguageItem(pc, "German");
        QAction* french = LanguageItem(pc, "French");
        ASSERT_NE(german, nullptr);
        ASSERT_NE(french, nullptr);
        EXPECT_TRUE(german->isChecked());
        EXPECT_EQ(pc::Spoken(german->text()), "German (as its names tell)");
        EXPECT_FALSE(LanguageItem(pc, "Japanese")->isEnabled());
        french->trigger();
        EXPECT_EQ(SlotName(pc, MemberSlot::Party(0)), "Party, slot 1: DRACAUFEU KÄFER, level 5");
        EXPECT_TRUE(french->isChecked());
        EXPECT_EQ(pc::Spoken(french->text()), "French");
        EXPECT_EQ(pc.window->Notice()->Text(),
                  "The names are read as the French games write them, now and whenever this save is opened.");
        EXPECT_FALSE(pc.window->UndoAction()->isEnabled());
        EXPECT_TRUE(SameBytes(pc.Bytes(), pc.original));
        EXPECT_FALSE(pc.window->windowTitle().contains("[*]") && pc.window->isWindowModified());
        copy = pc.folder.filePath("copy.sav");
        PcWithSave::WriteFile(copy, image);
        ASSERT_TRUE(pc.window->OpenSave(copy));
        EXPECT_EQ(SlotName(pc, MemberSlot::Party(0)), "Party, slot 1: DRACAUFEU KÄFER, level 5");
    }
    PcWithSave again(image);
    EXPECT_EQ(SlotName(again, MemberSlot::Party(0)), "Party, slot 1: DRACAUFEU KÄFER, level 5");
    EXPECT_TRUE(again.window->windowTitle().contains(", French"));
    // Another player's save is guessed afresh: another ID, which its two
    // members' records hold as their OT's.
    std::vector<uint8_t> other = image;
    for (size_t at : {size_t(0x2606), european::kFirstRecord + 13, european::kFirstRecord + 44 + 13}) other[at] = 0x35;
    fixture::SealMainData(other);
    PcWithSave stranger(other);
    EXPECT_EQ(SlotName(stranger, MemberSlot::Party(0)), "Party, slot 1: GLURAK KÄFER, level 5");
}

// A language an earlier version kept in its settings is taken, and from then
// on kept where every front end reads it.
TEST_F(Languages, ALanguageKeptByAnEarlierVersionIsTakenAndKeptForEveryFrontEnd) {
    const std::vector<uint8_t> image = european::SaveWithCharizard(european::kKaefer);
    // ASH's name slot of 11 bytes, as its bytes are, and ID 4660.
    const QString key = QStringLiteral("languages/8092875050505050505050-4660");
    QSettings().setValue(key, "fr");
    PcWithSave pc(image);
    EXPECT_EQ(SlotName(pc, MemberSlot::Party(0)), "Party, slot 1: DRACAUFEU KÄFER, level 5");
    EXPECT_FALSE(QSettings().contains(key));
    save::SaveDocument elsewhere;
    elsewhere.LoadBytes(image);
    ASSERT_TRUE(elsewhere.TakeRememberedLanguage());
    EXPECT_EQ(elsewhere.GameLanguage().language, game::Language::French);
}

// The language chosen in the window is the one quorvane-save reads the
// save in: both take it from where the model keeps it at each load.
TEST_F(Languages, TheLanguageChosenInTheWindowIsTheSavesForEveryFrontEnd) {
    PcWithSave pc(fixture::SoundSave());
    ASSERT_TRUE(pc.opened);
    LanguageItem(pc, "Spanish")->trigger();
    save::SaveDocument elsewhere;
    ASSERT_TRUE(save::TakesImage(elsewhere.Load(pc.path.toStdString()).verdict));
    EXPECT_EQ(elsewhere.GameLanguage(), (save::SaveLanguage{game::Language::Spanish, save::LanguageBasis::Given}));
}

// A guess the names cannot make sure of is said at the load, with where to
// correct it; the English guess, which names alike in every language give,
// goes without saying.
TEST_F(Languages, AGuessOtherThanEnglishIsSaidAtTheLoad) {
    // 0xCA is Ñ in Spanish and Italian, û in French and German; ASH and GARY
    // are the names the English, German and Spanish games offer: German or
    // Spanish.
    PcWithSave spanish(european::SaveWithCharizard(european::kPena));
    EXPECT_TRUE(spanish.window->Notice()->Text().contains(
        "Its names do not tell the language of the game that wrote it: they are read as the German games write them. "
        "If the game is of another language, choose it in Game, Language of the game."))
        << spanish.window->Notice()->Text().toStdString();
    EXPECT_EQ(pc::Spoken(LanguageItem(spanish, "German")->text()), "German (guessed)");
    PcWithSave english(fixture::SoundSave());
    EXPECT_FALSE(english.window->Notice()->Text().contains("language"));
    EXPECT_EQ(pc::Spoken(LanguageItem(english, "English")->text()), "English (guessed)");
}

// For each language of the games, a save of its own is shown, edited and
// written by the window: its names in its letters, a nickname typed in them,
// a member moved into a box, and the checksums and boxes as its games keep
// them.
struct LanguageCase {
    const char* language;
    std::vector<uint8_t> save;
    const char* shown;   // party slot 1
    const char* typed;   // a nickname in the language's letters
    std::vector<uint8_t> bytes;  // as its games write it
    size_t nickname;     // where the first nickname lies
    const char* moved;   // what is said of party slot 2 moved into a box
    MemberSlot box;      // the box it goes to
};

TEST_F(Languages, ASaveOfEachLanguageIsShownEditedAndWrittenAsItsGamesKeepIt) {
    const LanguageCase cases[] = {
        {"French", european::SaveWithCharizard(european::kLeo), "Party, slot 1: DRACAUFEU Léo, level 5", "Zoé",
         Slot11({0x99, 0xAE, 0xBC}), european::kFirstNickname, "BULBIZARRE BULBA moved to Box 2, slot 1.",
         MemberSlot::Box(1, 0)},
        {"German", european::SaveWithCharizard(european::kKaefer), "Party, slot 1: GLURAK KÄFER, level 5", "Müller",
         Slot11({0x8C, 0xC5, 0xAB, 0xAB, 0xA4, 0xB1}), european::kFirstNickname, "BISASAM BULBA moved to Box 7, slot 1.",
         MemberSlot::Box(6, 0)},
        {"Spanish", european::SaveWithCharizard(european::kPena), "Party, slot 1: CHARIZARD PEÑA, level 5", "¡Olé!",
         Slot11({0xE5, 0x8E, 0xAB, 0xBC, 0xE7}), european::kFirstNickname, "BULBASAUR BULBA moved to Box 2, slot 1.",
         MemberSlot::Box(1, 0)},
        {"Italian", european::SaveWithCharizard(european::kFalo), "Party, slot 1: CHARIZARD FALÒ, level 5", "Città",
         Slot11({0x82, 0xA8, 0xB3, 0xB3, 0xBA}), european::kFirstNickname, "BULBASAUR BULBA moved to Box 12, slot 1.",
         MemberSlot::Box(11, 0)},
        {"Japanese", japanese::SoundSave(), "Party, slot 1: フシギダネ フシギダネ, level 5", "ゼニガメ",
         {0x0D, 0x95, 0x05, 0xA0, 0x50, 0x50}, japanese::kPartyNicknames, "ピカチュウ ピカチュウ moved to Box 5, slot 1.",
         MemberSlot::Box(4, 0)},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        PcWithSave pc(c.save);
        ASSERT_TRUE(pc.opened);
        QAction* item = LanguageItem(pc, c.language);
        ASSERT_NE(item, nullptr);
        if (!item->isChecked()) item->trigger();
        EXPECT_EQ(SlotName(pc, MemberSlot::Party(0)), QString::fromUtf8(c.shown));

        pc.window->Choice().Choose(MemberSlot::Party(0));
        TypeIntoMember(pc, "nickname", QString::fromUtf8(c.typed));
        EXPECT_EQ(MemberField(pc, "nickname"), QString::fromUtf8(c.typed));
        ASSERT_TRUE(pc.window->Boxes()->Move(MemberSlot::Party(1), c.box));
        EXPECT_EQ(pc.window->Notice()->Text(), QString::fromUtf8(c.moved));
        ASSERT_TRUE(pc.window->WriteSave());

        std::vector<uint8_t> file = pc.FileBytes();
        EXPECT_EQ(Slice(file, c.nickname, c.bytes.size()), c.bytes);
        if (std::string(c.language) == "Japanese") {
            const size_t box = japanese::BoxSlot(c.box.box);
            EXPECT_EQ(file[box], 1);
            EXPECT_EQ(file[box + japanese::kBoxSpecies], 0x54);
            EXPECT_EQ(file[japanese::kChecksumByte],
                      japanese::Complement(file, japanese::kChecksumFirst, japanese::kChecksumLast));
            EXPECT_EQ(file[japanese::kBankBytes[1]],
                      japanese::BankByteAfterAWrite(file, 1, pc.original[japanese::kBankBytes[1]]));
        } else {
            // Boxes 1 to 6 in bank 2, 7 to 12 in bank 3, 1122 bytes each.
            const size_t box = (c.box.box < 6 ? 0x4000 : 0x6000) + 0x462 * (c.box.box % 6);
            EXPECT_EQ(file[box], 1);
            EXPECT_EQ(file[box + 1], 0x99);
            std::vector<uint8_t> sealed = file;
            fixture::SealBanks(sealed);
            fixture::SealMainData(sealed);
            EXPECT_TRUE(SameBytes(file, sealed));
        }
    }
}

// Kana and the European games' accented letters are drawn with glyphs of a
// font that has them, not as boxes: the set-up installs one, and Qt falls
// back to it from the window's own font.
TEST_F(Languages, KanaAndAccentedLettersAreDrawnWithGlyphs) {
    for (const auto& save : {japanese::SoundSave(), european::SaveWithCharizard(european::kPena),
                             european::SaveWithCharizard(european::kKaefer)}) {
        PcWithSave pc(save);
        pc::SlotButton* slot = pc.window->Boxes()->ButtonOf(MemberSlot::Party(0));
        QTextLayout layout(slot->accessibleName(), slot->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            for (quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << slot->accessibleName().toStdString() << " in " << run.rawFont().familyName().toStdString();
    }
}

}  // namespace
