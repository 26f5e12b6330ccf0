#include <gtest/gtest.h>

#include <QComboBox>
#include <filesystem>
#include <QEvent>
#include <QLineEdit>
#include <sys/stat.h>
#include <unistd.h>

#include "file/SaveWrite.h"
#include "support/BackupsOnDisk.h"
#include "support/EditorWithSave.h"
#include "support/FailingFileOps.h"
#include "support/ScopedDataHome.h"

namespace {

// A PIKACHU at level 30, nicknamed SPARKY.
fixture::Member Sparky() {
    fixture::Member m;
    m.species = 84;
    m.level = 30;
    m.nickname = "SPARKY";
    return m;
}

fixture::Member HighLevelMew() {
    fixture::Member m;
    m.species = 21;
    m.level = 70;
    m.maxHp = 250;
    m.experience = 65536;
    return m;
}

class LoadSave : public EditorWithSave {};

// Every change a load makes to the window's controls, as Qt sees them and
// tells a screen reader of them: a control switched on or off, an edit's
// text, a chooser's items and selection.
class ControlChanges : public QObject {
public:
    explicit ControlChanges(TForm1& f) {
        for (TControl* control : form::SwitchedControls(f)) {
            QWidget* widget = control->Widget();
            widget->installEventFilter(this);
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                connect(edit, &QLineEdit::textChanged, this, [this] { ++count; });
            if (auto* chooser = qobject_cast<QComboBox*>(widget)) {
                connect(chooser, &QComboBox::currentIndexChanged, this, [this] { ++count; });
                connect(chooser->model(), &QAbstractItemModel::rowsInserted, this, [this] { ++count; });
                connect(chooser->model(), &QAbstractItemModel::rowsRemoved, this, [this] { ++count; });
            }
        }
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) ++count;
        return false;
    }
};

// A load empties the controls, switches them off, and fills them and
// switches them on again; the window, and a screen reader, meet only what
// changed from what it showed before: nothing for the same save again, and
// no more for another save than a load into an empty editor needs.
TEST_F(LoadSave, ALoadChangesOnTheWindowOnlyWhatItShowsOtherwise) {
    const std::vector<uint8_t> party = fixture::MakeSave({fixture::Member(), Sparky(), HighLevelMew()});
    const std::vector<uint8_t> other = fixture::MakeSave({Sparky(), HighLevelMew()}, 32768, 2);
    folder.Put("red.sav", party);
    folder.Put("blue.sav", other);
    folder.Put("short.sav", std::vector<uint8_t>(100));
    const auto changesOfLoading = [&](const std::string& name) {
        ControlChanges changes(*f);
        LoadPath(folder.PathOf(name));
        return changes.count;
    };

    const int intoEmpty = changesOfLoading("red.sav");
    EXPECT_GT(intoEmpty, 20);  // the twenty controls switched on, and more
    EXPECT_EQ(changesOfLoading("red.sav"), 0);
    const int another = changesOfLoading("blue.sav");
    EXPECT_GT(another, 0);
    EXPECT_LE(another, intoEmpty);
    EXPECT_EQ(f->ComboBox1->Item(0), "PIKACHU    #025");

    // After a load that failed, the editor is empty but for the selections
    // of the choosers, which show the member shown before, greyed.
    changesOfLoading("short.sav");
    EXPECT_EQ(f->pmsg->Caption(), "Spatna delka souboru !");
    const int afterAFailure = changesOfLoading("red.sav");
    EXPECT_GT(afterAFailure, 20);
    EXPECT_LE(afterAFailure, intoEmpty);
    ASSERT_EQ(f->ComboBox1->Count(), 3);
    EXPECT_EQ(f->Edit9->Text(), "BULBA");
}

TEST_F(LoadSave, ListsThePartyAndShowsMemberZero) {
    LoadParty({fixture::Member(), Sparky(), HighLevelMew()});
    EXPECT_EQ(f->pmsg->Caption(), "");
    ASSERT_EQ(f->ComboBox1->Count(), 3);
    EXPECT_EQ(f->ComboBox1->Item(0), "BULBASAUR  #001");
    EXPECT_EQ(f->ComboBox1->Item(1), "PIKACHU    #025");
    EXPECT_EQ(f->ComboBox1->Item(2), "MEW        #151");
    EXPECT_EQ(f->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(f->currentMember, 0);
    EXPECT_EQ(f->Edit1->Text(), "5");
    EXPECT_EQ(f->Edit9->Text(), "BULBA");
    EXPECT_EQ(f->ComboBox2->Item(f->ComboBox2->ItemIndex()), "BULBASAUR  #001");
    for (TControl* control : form::SwitchedControls(*f)) EXPECT_TRUE(control->Enabled());
    EXPECT_EQ(form::SavPath(*f), folder.PathOf("red.sav"));
    EXPECT_EQ(f->saveSize, loaded.size());
    EXPECT_EQ(Image(), loaded);
    EXPECT_EQ(dialogs.openedIn.back(), std::string(f->programDir.get()));
    EXPECT_EQ(dialogs.filters.back(), "Pokemon RED/BLUE/YELLOW save|*.sav");
}

TEST_F(LoadSave, PartyNamesAreTheSameInDexOrder) {
    f->EnableEditor();
    form::Toggle(f->CheckBox2);
    LoadParty({Sparky(), HighLevelMew()});
    EXPECT_FALSE(f->CheckBox2->Checked());
    EXPECT_EQ(f->ComboBox1->Item(0), "PIKACHU    #025");
    EXPECT_EQ(f->ComboBox2->ItemIndex(), 24);
}

TEST_F(LoadSave, CancelledDialogChangesNothing) {
    LoadParty({fixture::Member(), Sparky()});
    form::Pick(f->ComboBox1, 1);
    f->Edit1->SetText("77");
    f->pmsg->SetCaption("Speed musi byt v rozsahu 1-999 !");
    dialogs.Answer(std::nullopt);
    form::Click(f->Button1);
    EXPECT_EQ(f->currentMember, 1);
    EXPECT_EQ(f->Edit1->Text(), "77");
    EXPECT_EQ(f->pmsg->Caption(), "Speed musi byt v rozsahu 1-999 !");
    EXPECT_EQ(f->ComboBox1->Count(), 2);
    for (TControl* control : form::SwitchedControls(*f)) EXPECT_TRUE(control->Enabled());
}

// What every failed load leaves: nothing to act on, edits empty, its sentence.
void ExpectEmptyEditor(TForm1& f, const std::string& message) {
    EXPECT_EQ(f.pmsg->Caption(), message);
    for (TControl* control : form::SwitchedControls(f)) EXPECT_FALSE(control->Enabled());
    for (TEdit* edit : form::TenEdits(f)) EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(f.ComboBox1->ItemIndex(), -1);
    EXPECT_TRUE(f.Button1->Enabled());
}

TEST_F(LoadSave, FileSizesAtTheBounds) {
    struct Case { size_t size; bool accepted; } cases[] = {
        {0, false}, {13603, false}, {13604, true}, {32768, true}, {50000, true}, {50001, false}, {65536, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.size);
        std::vector<uint8_t> bytes(c.size, 0);
        if (c.size > 13000) bytes = fixture::MakeSave({Sparky()}, c.size, uint32_t(c.size));
        Load(bytes, "sized.sav");
        if (c.accepted) {
            EXPECT_EQ(f->pmsg->Caption(), "");
            EXPECT_EQ(f->saveSize, c.size);
            EXPECT_EQ(Image(), bytes);
        } else {
            ExpectEmptyEditor(*f, "Spatna delka souboru !");
        }
    }
}

TEST_F(LoadSave, UnreadableFilesLeaveTheEditorEmptyAndTheImageAsItWas) {
    LoadParty({fixture::Member(), Sparky()});
    std::string path = form::SavPath(*f);
    mkdir(folder.PathOf("folder.sav").c_str(), 0755);
    for (std::string bad : {folder.PathOf("missing.sav"), folder.PathOf("folder.sav")}) {
        SCOPED_TRACE(bad);
        LoadPath(bad);
        ExpectEmptyEditor(*f, "Soubor SAV nelze precist !");
        EXPECT_EQ(Image(), loaded);
        EXPECT_EQ(form::SavPath(*f), path);
    }
}

TEST_F(LoadSave, FileThatShrinksWhileReadIsRefusedWhole) {
    LoadParty({fixture::Member()});
    std::vector<uint8_t> other = fixture::MakeSave({HighLevelMew(), HighLevelMew()}, 40000, 9);
    folder.Put("other.sav", other);
    FailingFileOps ops(FileStep::ShrinkingRead);
    ScopedFileOps use(ops);
    LoadPath(folder.PathOf("other.sav"));
    EXPECT_TRUE(ops.Fired());
    ExpectEmptyEditor(*f, "Soubor SAV nelze precist !");
    EXPECT_EQ(Image(), loaded);
    EXPECT_EQ(f->saveSize, loaded.size());
}

TEST_F(LoadSave, PartyChecksInTheirOrder) {
    auto withCount = [](uint8_t count) {
        auto image = fixture::MakeSave({fixture::Member(), Sparky(), HighLevelMew(), Sparky(), HighLevelMew(), Sparky()});
        image[save::kInternational.party] = count;
        return image;
    };
    auto badThird = fixture::MakeSave({fixture::Member(), Sparky(), HighLevelMew()});
    badThird[save::kInternational.PartySpeciesAt(2)] = 31;  // no species
    auto badFirstOfSeven = withCount(7);
    badFirstOfSeven[save::kInternational.PartySpeciesAt(0)] = 0;
    struct Case { const char* name; std::vector<uint8_t> image; const char* message; int names; } cases[] = {
        {"count 0", withCount(0), "Zadny Pokemon nenalezen !", 0},
        {"count 7 before species", badFirstOfSeven, "Nemuzes mit vic nez 6 Pokemonu !", 0},
        {"count 255", withCount(255), "Nemuzes mit vic nez 6 Pokemonu !", 0},
        {"third species", badThird, "Spatne cislo Pokemona ! Zeby spatny SAV ?", 2},
        {"count 6", withCount(6), "", 6},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.image, "party.sav");
        EXPECT_EQ(f->pmsg->Caption(), c.message);
        EXPECT_EQ(f->ComboBox1->Count(), c.names);
        EXPECT_EQ(Image(), c.image);
        EXPECT_EQ(form::SavPath(*f), folder.PathOf("party.sav"));
        if (*c.message) ExpectEmptyEditor(*f, c.message);
    }
}

TEST_F(LoadSave, SpeciesAboveTheCountAndTheChecksumAreNotExamined) {
    auto image = fixture::MakeSave({Sparky(), HighLevelMew()});
    for (uint8_t i = 2; i < 6; ++i) image[save::kInternational.PartySpeciesAt(i)] = 0;
    image[save::kInternational.checksumByte] ^= 0xFF;
    Load(image);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(f->ComboBox1->Count(), 2);
}

// The limit counts characters, as its sentence says: a Czech letter takes
// two bytes of a path but is one character.
TEST_F(LoadSave, PathOfFiveHundredCharactersIsRefusedAfterTheReadAndOf499CzechOnesLoads) {
    LoadParty({fixture::Member()});
    std::string earlier = form::SavPath(*f);
    const std::string letter = "\xC5\x99";  // r with a caron
    const std::string base = folder.PathOf("");
    // Folders deep enough that the whole path is exactly length characters.
    auto pathOfLength = [&](size_t length, const std::string& tag) {
        std::string dir = base + tag;
        size_t characters = dir.size();
        mkdir(dir.c_str(), 0755);
        while (characters + 1 + 60 + 5 < length) {
            dir += "/";
            for (int i = 0; i < 60; ++i) dir += letter;
            characters += 61;
            mkdir(dir.c_str(), 0755);
        }
        std::string path = dir + "/";
        for (size_t i = characters + 1; i < length - 4; ++i) path += letter;
        return path + ".sav";
    };
    auto image = fixture::MakeSave({HighLevelMew()}, 32768, 5);
    std::string ok = pathOfLength(499, "a"), tooLong = pathOfLength(500, "b");
    ASSERT_EQ(QString::fromStdString(ok).size(), 499);
    ASSERT_EQ(QString::fromStdString(tooLong).size(), 500);
    ASSERT_GT(ok.size(), 900u);
    for (const std::string& p : {ok, tooLong}) folder.Put(p.substr(base.size()), image);

    LoadPath(ok);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(form::SavPath(*f), ok);
    f->Edit9->SetText("RIKI");
    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_NE(folder.Contents(ok.substr(base.size())), image);  // written back where it came from

    LoadParty({fixture::Member()});
    LoadPath(tooLong);
    ExpectEmptyEditor(*f, "Moc dlouha cesta k souboru SAV !");
    EXPECT_EQ(Image(), image);  // the new file is in the image ...
    EXPECT_EQ(form::SavPath(*f), earlier);  // ... but not its path
}

// A write of the save (by this window, another, or the terminal program)
// was cut off half-way, so the save may be torn: the load shows the party
// it finds, and says that the last write did not finish, whichever name of
// the save the write and the load went through, at every load until a
// write of the save finishes.
TEST_F(LoadSave, ATornSaveSaysSoThroughAnyNameUntilAWriteFinishes) {
    TempFolder home;
    ScopedDataHome useDataHome(home.PathOf("data"));
    std::vector<uint8_t> before = fixture::MakeSave({Sparky()});
    before[0x6000] ^= 0xFF;  // past the half that goes in, so the torn save is neither
    folder.Put("red.sav", before);
    // The emulator's name for the same file.
    ASSERT_EQ(link(folder.PathOf("red.sav").c_str(), folder.PathOf("emulator-red.sav").c_str()), 0);
    {
        // Half the new bytes go in, then the disk is full: putting the old
        // ones back fails too. The party lies in the half written.
        FailingFileOps ops({{FileStep::ShortWrite, 3, ENOSPC}});
        ScopedFileOps use(ops);
        ASSERT_EQ(file::WriteSave(folder.PathOf("red.sav"), fixture::MakeSave({HighLevelMew()})).outcome,
                  file::WriteOutcome::LeftUnfinished);
    }

    LoadPath(folder.PathOf("emulator-red.sav"));

    EXPECT_EQ(f->pmsg->Caption(), "Posledni zapis SAV nebyl dokoncen !");
    ASSERT_EQ(f->ComboBox1->Count(), 1);
    EXPECT_EQ(f->ComboBox1->Item(0), "MEW        #151");
    EXPECT_TRUE(f->Button2->Enabled());
    EXPECT_EQ(BackupBytesOf(folder.PathOf("emulator-red.sav")).front(), before);

    LoadPath(folder.PathOf("emulator-red.sav"));
    EXPECT_EQ(f->pmsg->Caption(), "Posledni zapis SAV nebyl dokoncen !");
    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "");
    LoadPath(folder.PathOf("red.sav"));
    EXPECT_EQ(f->pmsg->Caption(), "");
}

// A write that failed and could not put the old bytes back, where the
// save holds them all the same (its flush failed twice, on a full disk):
// the save is as it was, and loads without a word.
TEST_F(LoadSave, ASaveAFailedWriteLeftAsItWasLoadsSilently) {
    TempFolder home;
    ScopedDataHome useDataHome(home.PathOf("data"));
    std::filesystem::create_directory(home.PathOf("data"));  // as the file tests count the calls
    const std::vector<uint8_t> before = fixture::MakeSave({Sparky()});
    folder.Put("red.sav", before);
    {
        FailingFileOps ops({{FileStep::Fsync, 8, ENOSPC}, {FileStep::Fsync, 9, ENOSPC}});
        ScopedFileOps use(ops);
        ASSERT_EQ(file::WriteSave(folder.PathOf("red.sav"), fixture::MakeSave({HighLevelMew()})).outcome,
                  file::WriteOutcome::LeftUnfinished);
    }
    ASSERT_EQ(folder.Contents("red.sav"), before);

    LoadPath(folder.PathOf("red.sav"));

    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(f->ComboBox1->Item(0), "PIKACHU    #025");
    EXPECT_FALSE(WriteUnderWayNoted(folder.PathOf("red.sav")));
}

// The write got the new bytes in and flushed before it was cut off: it did
// finish, and the load says nothing of it.
TEST_F(LoadSave, ASaveThatHoldsWhatItsLastWritePutInLoadsSilently) {
    TempFolder home;
    ScopedDataHome useDataHome(home.PathOf("data"));
    folder.Put("red.sav", fixture::MakeSave({Sparky()}));
    {
        // Everything but the note's removal at the end.
        FailingFileOps ops({{FileStep::Rename, 4}});
        ScopedFileOps use(ops);
        ASSERT_EQ(file::WriteSave(folder.PathOf("red.sav"), fixture::MakeSave({HighLevelMew()})).outcome,
                  file::WriteOutcome::Written);
    }
    ASSERT_TRUE(WriteUnderWayNoted(folder.PathOf("red.sav")));

    LoadPath(folder.PathOf("red.sav"));

    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(f->ComboBox1->Item(0), "MEW        #151");
    EXPECT_FALSE(WriteUnderWayNoted(folder.PathOf("red.sav")));
}

}  // namespace
