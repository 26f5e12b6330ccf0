#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAccessible>
#include <filesystem>

#include "game/SpeciesTable.h"
#include "save/BigEndian.h"
#include "save/DexFlags.h"
#include "support/BackupsOnDisk.h"
#include "support/EditorWithSave.h"
#include "support/FailingFileOps.h"
#include "support/ProcessHoldingFile.h"
#include "support/SameBytes.h"
#include "support/ScopedDataHome.h"

namespace {

// The checksum a save must carry: the 8-bit sum of 0x2598..0x3523 is 0xFF.
uint8_t SumWithChecksum(const std::vector<uint8_t>& bytes) {
    unsigned sum = 0;
    for (size_t i = 0x2598; i <= 0x3523; ++i) sum += bytes[i];
    return uint8_t(sum);
}

class WriteSave : public EditorWithSave {
protected:
    void SetUp() override {
        EditorWithSave::SetUp();
        ForgetBackups();
    }
    // Starts the backups afresh, as on a machine that never wrote a save.
    void ForgetBackups() {
        std::filesystem::remove_all(dataHome);
        std::filesystem::create_directory(dataHome);
    }
    std::vector<uint8_t> OnDisk() const { return folder.Contents("red.sav"); }
    std::string SavePath() const { return folder.PathOf("red.sav"); }

    TempFolder home;
    const std::string dataHome = home.PathOf("data");
    ScopedDataHome useDataHome{dataHome};
};

TEST_F(WriteSave, WritesTypesFlagsChecksumAndTheEditAndNothingElse) {
    // BULBASAUR (dex 1), NIDORAN F (29, bit 4 of byte 3), MEW (151, bit 6 of byte 18)
    LoadParty({fixture::OfSpecies(153), fixture::OfSpecies(15), fixture::OfSpecies(21)});
    std::vector<uint8_t> original = OnDisk();
    f->Edit1->SetText("42");
    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "");

    std::vector<uint8_t> written = OnDisk();
    ASSERT_EQ(written.size(), original.size());
    std::vector<uint8_t> expected = original;
    expected[save::kInternational.PartyRecordAt(0) + save::record::kLevel] = 42;
    // The experience follows the level typed: BULBASAUR's least of level 42.
    save::Write24(&expected[save::kInternational.PartyRecordAt(0) + save::record::kExperience], 66505);
    save::Write16(&expected[save::kInternational.PartyRecordAt(0) + save::record::kCurrentHp], 20);
    struct Member { uint8_t dex; } party[] = {{1}, {29}, {151}};
    for (uint8_t i = 0; i < 3; ++i) {
        size_t r = save::kInternational.PartyRecordAt(i);
        expected[r + save::record::kType1] = game::kSpecies[party[i].dex - 1].type1;
        expected[r + save::record::kType2] = game::kSpecies[party[i].dex - 1].type2;
        save::SetDexFlag(&expected[save::kInternational.dexOwned], party[i].dex);
        save::SetDexFlag(&expected[save::kInternational.dexSeen], party[i].dex);
    }
    expected[save::kInternational.checksumByte] = written[save::kInternational.checksumByte];
    EXPECT_TRUE(SameBytes(written, expected));
    EXPECT_EQ(SumWithChecksum(written), 0xFF);
    EXPECT_EQ(written[save::kInternational.dexOwned + 18] & 0x40, 0x40);
    EXPECT_EQ(written[save::kInternational.dexSeen + 3] & 0x10, 0x10);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"red.sav"});
    // Still editing the same member, nothing switched off.
    EXPECT_EQ(f->currentMember, 0);
    for (TControl* control : form::SwitchedControls(*f)) EXPECT_TRUE(control->Enabled());
}

TEST_F(WriteSave, TypesComeFromThePartyListAndTwoWritesGiveTheSameBytes) {
    auto image = fixture::MakeSave({fixture::OfSpecies(153), fixture::OfSpecies(84)});
    // Member 1's record says MEW, the party list PIKACHU; it is not committed.
    image[save::kInternational.PartyRecordAt(1) + save::record::kSpecies] = 21;
    Load(image);
    form::Click(f->Button2);
    std::vector<uint8_t> first = OnDisk();
    size_t r1 = save::kInternational.PartyRecordAt(1);
    EXPECT_EQ(first[r1 + save::record::kType1], 0x17);
    EXPECT_EQ(first[r1 + save::record::kSpecies], 21);
    form::Click(f->Button2);
    EXPECT_EQ(OnDisk(), first);
}

TEST_F(WriteSave, RefusedEntryWritesNothing) {
    LoadParty({fixture::OfSpecies(153)});
    std::vector<uint8_t> original = OnDisk();
    f->Edit7->SetText("70000");
    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "OT ID musi byt v rozsahu 0-65535 !");
    EXPECT_EQ(OnDisk(), original);
}

TEST_F(WriteSave, PartySpeciesWithoutADexNumberWritesNothing) {
    LoadParty({fixture::OfSpecies(153), fixture::OfSpecies(84)});
    std::vector<uint8_t> original = OnDisk();
    f->saveImage[save::kInternational.PartySpeciesAt(1)] = 0;  // as a dex-0 member file leaves it
    uint8_t checksum = f->saveImage[save::kInternational.checksumByte];
    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "Spatne cislo jednoho z tvych pokemonu !");
    EXPECT_EQ(OnDisk(), original);
    EXPECT_EQ(f->saveImage[save::kInternational.checksumByte], checksum);
    size_t r0 = save::kInternational.PartyRecordAt(0);
    EXPECT_EQ(f->saveImage[r0 + save::record::kType1], 0x16);  // member 0 was stamped before the stop
}

TEST_F(WriteSave, FailedWriteLeavesTheSaveOnDiskAsItWasAndCanBeTriedAgain) {
    // A step of each stage of the write, counted as the first write of a
    // save makes them (see the file tests): reading the save, keeping its
    // backup and the note of the write, writing the save in place.
    const char* const kUnwritable = "Soubor SAV nelze zapsat !";
    const char* const kNoBackup = "Zalohu SAV nelze zapsat !";
    const struct {
        const char* name;
        FileStep step;
        int occurrence;
        const char* sentence;
    } faults[] = {
        {"open the save", FileStep::Open, 1, kUnwritable},     {"read the save", FileStep::Read, 1, kUnwritable},
        {"create the backup", FileStep::Create, 2, kNoBackup}, {"write the backup", FileStep::Write, 2, kNoBackup},
        {"flush the backup", FileStep::Fsync, 6, kNoBackup},   {"flush the folder", FileStep::Fsync, 7, kNoBackup},
        {"write in place", FileStep::Write, 3, kUnwritable},   {"flush in place", FileStep::Fsync, 8, kUnwritable},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        ForgetBackups();
        LoadParty({fixture::OfSpecies(153)});
        chmod(folder.PathOf("red.sav").c_str(), 0640);
        std::vector<uint8_t> original = OnDisk();
        f->Edit1->SetText("99");
        {
            FailingFileOps ops(fault.step, fault.occurrence);
            ScopedFileOps use(ops);
            form::Click(f->Button2);
            EXPECT_TRUE(ops.Fired());
        }
        EXPECT_EQ(f->pmsg->Caption(), fault.sentence);
        EXPECT_EQ(OnDisk(), original);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"red.sav"});
        EXPECT_EQ(Record(0)[save::record::kLevel], 99);  // the image keeps the edit
        const std::vector<std::vector<uint8_t>> backupsBefore = BackupBytesOf(SavePath());

        form::Click(f->Button2);
        EXPECT_EQ(f->pmsg->Caption(), "");
        EXPECT_EQ(OnDisk()[save::kInternational.PartyRecordAt(0) + save::record::kLevel], 99);
        // Written in place, the save is the same file and keeps its permissions.
        struct stat info {};
        stat(folder.PathOf("red.sav").c_str(), &info);
        EXPECT_EQ(info.st_mode & 07777, 0640u);
        // The press right after "Zalohu SAV nelze zapsat !" writes without a
        // backup, as the terminal program's --no-backup does.
        if (fault.sentence == kNoBackup) {
            EXPECT_EQ(BackupBytesOf(SavePath()), backupsBefore);
        } else {
            ASSERT_FALSE(BackupBytesOf(SavePath()).empty());
            EXPECT_EQ(BackupBytesOf(SavePath()).front(), original);
        }
    }
}

// A save written 25 times from the window: each write keeps what it
// replaced, the 20 newest stay with the first (the save as it was before
// any press), and nothing is left beside the save.
TEST_F(WriteSave, EachPressKeepsABackupOfWhatItReplacesTheTwentyNewestAndTheFirst) {
    LoadParty({fixture::OfSpecies(153)});
    std::vector<std::vector<uint8_t>> before;
    for (int press = 1; press <= 25; ++press) {
        before.push_back(OnDisk());
        f->Edit1->SetText(std::to_string(10 + press));  // each press writes other bytes
        form::Click(f->Button2);
        ASSERT_EQ(f->pmsg->Caption(), "") << "press " << press;
    }

    const std::vector<std::vector<uint8_t>> backups = BackupBytesOf(SavePath());
    ASSERT_EQ(backups.size(), 21u);
    for (size_t i = 0; i < 20; ++i) EXPECT_TRUE(SameBytes(backups[i], before[24 - i])) << "backup " << i;
    EXPECT_TRUE(SameBytes(backups[20], before[0]));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"red.sav"});
}

// The line stays empty after a write that succeeded, as after every action
// that succeeds, and a screen reader hears that the save was written; a
// write that fails, or a refused entry, is heard as the line shows it.
TEST_F(WriteSave, AWriteThatSucceededIsHeardWhileTheLineStaysEmpty) {
    LoadParty({fixture::OfSpecies(153)});
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(f->pmsg->Widget());
    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(line->text(QAccessible::Name).toStdString(), "SAV zapsan.");

    f->Edit1->SetText("0");
    form::Click(f->Button2);
    EXPECT_EQ(line->text(QAccessible::Name).toStdString(), "Level musi byt v rozsahu 1-100 !");

    f->Edit1->SetText("7");
    ProcessHoldingFile emulator(SavePath());
    form::Click(f->Button2);
    EXPECT_EQ(line->text(QAccessible::Name).toStdString(), "Soubor SAV ma otevreny jiny program !");
}

// An emulator still running the game holds the save open: it would write
// its own copy over the edit. The first press says so and writes nothing;
// the second, with no load between, writes.
TEST_F(WriteSave, ASaveAnotherProgramHoldsIsWrittenOnlyAtTheSecondPress) {
    LoadParty({fixture::OfSpecies(153)});
    const std::vector<uint8_t> original = OnDisk();
    ProcessHoldingFile emulator(SavePath());
    f->Edit1->SetText("33");

    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "Soubor SAV ma otevreny jiny program !");
    EXPECT_EQ(OnDisk(), original);
    EXPECT_EQ(Record(0)[save::record::kLevel], 33);  // the image keeps the edit

    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(OnDisk(), Image());

    // A load starts afresh: the first press says so again.
    Load(original);
    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "Soubor SAV ma otevreny jiny program !");
    EXPECT_EQ(OnDisk(), original);
}

// Writing in place failed and so did putting the old bytes back: the save
// did change, so the window never says it was not written.
TEST_F(WriteSave, AWriteThatLeftTheSaveChangedSaysItDidNotFinish) {
    LoadParty({fixture::OfSpecies(153)});
    const std::vector<uint8_t> original = OnDisk();
    f->Edit1->SetText("44");
    {
        FailingFileOps ops({{FileStep::Write, 3}, {FileStep::Write, 4}});
        ScopedFileOps use(ops);
        form::Click(f->Button2);
        EXPECT_TRUE(ops.Fired());
    }
    EXPECT_EQ(f->pmsg->Caption(), "Posledni zapis SAV nebyl dokoncen !");
    EXPECT_EQ(BackupBytesOf(SavePath()).front(), original);

    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(OnDisk(), Image());
}

// The emulator wrote the game's progress after the load: the first press
// says so and writes nothing, the second, with no load between, writes.
TEST_F(WriteSave, ASaveChangedOnDiskIsOverwrittenOnlyAtTheSecondPress) {
    LoadParty({fixture::OfSpecies(153)});
    std::vector<uint8_t> progress = OnDisk();
    progress[0x2000] ^= 0xFF;
    folder.Put("red.sav", progress);
    f->Edit1->SetText("33");

    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "Soubor SAV se mezitim zmenil !");
    EXPECT_EQ(OnDisk(), progress);
    EXPECT_EQ(Record(0)[save::record::kLevel], 33);  // the image keeps the edit

    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(OnDisk(), Image());
}

// After the warning the game saved once more: the second press finds a save
// other than the one the warning was about, and warns again.
TEST_F(WriteSave, ASaveChangedAgainAfterTheWarningIsWarnedOfAgain) {
    LoadParty({fixture::OfSpecies(153)});
    std::vector<uint8_t> progress = OnDisk();
    progress[0x2000] ^= 0xFF;
    folder.Put("red.sav", progress);
    form::Click(f->Button2);
    ASSERT_EQ(f->pmsg->Caption(), "Soubor SAV se mezitim zmenil !");
    progress[0x2001] ^= 0xFF;
    folder.Put("red.sav", progress);

    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "Soubor SAV se mezitim zmenil !");
    EXPECT_EQ(OnDisk(), progress);

    form::Click(f->Button2);
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(OnDisk(), Image());
}

}  // namespace
