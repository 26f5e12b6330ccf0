// The document's verbs that reach files: the write refuses what the game
// refused, and a member file goes in and out of any slot.
#include <gtest/gtest.h>

#include "file/Backups.h"
#include "save/ItemList.h"
#include "save/MemberFile.h"
#include "save/MemberFileRead.h"
#include "save/NameText.h"
#include "save/NewMember.h"
#include "save/PlaceKeys.h"
#include "save/SaveDocument.h"
#include "save/SaveLayout.h"
#include "support/JapaneseSoundSave.h"
#include "support/LayoutOpenSave.h"
#include "support/LoadedDocument.h"
#include "support/ScopedDataHome.h"
#include "support/SoundSave.h"
#include "support/TempFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;
using save::MemberSlot;

class SaveDocumentFiles : public testing::Test {
protected:
    save::SaveDocument Opened(const Bytes& bytes) {
        folder.Put("red.sav", bytes);
        save::SaveDocument d;
        EXPECT_TRUE(save::TakesImage(d.Load(path).verdict));
        return d;
    }
    TempFolder folder;
    TempFolder home;
    ScopedDataHome useDataHome{home.PathOf("data")};
    const std::string path = folder.PathOf("red.sav");
};

// Stamping a checksum over bytes the game refused would make it take them.
TEST_F(SaveDocumentFiles, ASaveWhoseChecksumTheGameRefusedIsWrittenOnlyWhenAskedFor) {
    Bytes damaged = fixture::SoundSave();
    damaged[0x2700] ^= 0x01;
    save::SaveDocument d = Opened(damaged);
    ASSERT_FALSE(d.SetItems(save::ItemStore::Bag, {{0x14, 9}}));
    EXPECT_EQ(d.Write().refusal, save::WriteRefusal::ChecksumRefused);
    EXPECT_EQ(folder.Contents("red.sav"), damaged);

    const save::WriteResult written = d.Write({.stampRefusedChecksum = true});
    ASSERT_EQ(written.refusal, save::WriteRefusal::None);
    ASSERT_EQ(written.disk.outcome, file::WriteOutcome::Written);
    save::SaveDocument again;
    EXPECT_TRUE(again.Load(path).checksumAccepted);
}

// Written at one layout's places, a save of the other would have every
// value in another field: where the bytes cannot tell, the user's language
// says, and is kept for the save's next load.
TEST_F(SaveDocumentFiles, ASaveOfEitherLayoutIsWrittenOnlyInTheLayoutOfTheLanguageSaid) {
    const Bytes either = fixture::ReadsInBothLayouts();
    save::SaveDocument d = Opened(either);
    ASSERT_EQ(d.Loaded().layoutBasis, save::LayoutBasis::Either);
    save::Trainer rich = d.GetTrainer();
    rich.money = {0x00, 0x22, 0x22};
    ASSERT_FALSE(d.SetTrainer(rich));
    EXPECT_EQ(d.Write().refusal, save::WriteRefusal::LayoutUnknown);
    EXPECT_EQ(folder.Contents("red.sav"), either);

    save::SaveDocument japanese = Opened(either);
    ASSERT_TRUE(japanese.ChooseLanguage(game::Language::Japanese));
    EXPECT_EQ(japanese.Layout().kind, save::LayoutKind::Japanese);
    rich = japanese.GetTrainer();
    rich.money = {0x00, 0x22, 0x22};
    ASSERT_FALSE(japanese.SetTrainer(rich));
    ASSERT_EQ(japanese.Write().refusal, save::WriteRefusal::None);
    const Bytes written = folder.Contents("red.sav");
    EXPECT_EQ(Bytes(written.begin() + fixture::japanese::kMoney, written.begin() + fixture::japanese::kMoney + 3),
              (Bytes{0x00, 0x22, 0x22}));
    EXPECT_EQ(written[fixture::japanese::kChecksumByte],
              fixture::japanese::Complement(written, fixture::japanese::kChecksumFirst, fixture::japanese::kChecksumLast));

    save::SaveDocument later;
    ASSERT_TRUE(save::TakesImage(later.Load(path).verdict));
    EXPECT_EQ(later.Layout().kind, save::LayoutKind::Japanese) << "the language said is kept for the save";
}

// One language for a save, whichever front end or copy reads it: the word
// is kept by whose game it is.
TEST_F(SaveDocumentFiles, ALanguageChosenForASaveIsTakenAtEveryLoadOfItOrOfACopy) {
    save::SaveDocument d = Opened(fixture::SoundSave());
    ASSERT_TRUE(d.GameLanguage().Guessed());
    ASSERT_TRUE(d.ChooseLanguage(game::Language::Spanish));
    folder.Put("copy.sav", fixture::SoundSave());
    for (const std::string& name : {"red.sav", "copy.sav"}) {
        save::SaveDocument again;
        ASSERT_TRUE(save::TakesImage(again.Load(folder.PathOf(name)).verdict));
        EXPECT_EQ(again.GameLanguage(), (save::SaveLanguage{game::Language::Spanish, save::LanguageBasis::Given})) << name;
    }
    save::SaveDocument unsaid;
    ASSERT_TRUE(save::TakesImage(unsaid.LoadBytes(fixture::SoundSave()).verdict));
    EXPECT_TRUE(unsaid.GameLanguage().Guessed()) << "bytes loaded without their file take no word said for it";
}

TEST_F(SaveDocumentFiles, NothingIsWrittenIntoAFileTheGameSeesNoSaveIn) {
    Bytes noName = fixture::SoundSave();
    std::fill(&noName[0x2598], &noName[0x25A3], 0x80);
    fixture::SealMainData(noName);
    save::SaveDocument d = Opened(noName);
    ASSERT_FALSE(d.SetItems(save::ItemStore::Bag, {{0x14, 9}}));
    EXPECT_EQ(d.Write().refusal, save::WriteRefusal::GameSeesNoSave);
    EXPECT_EQ(folder.Contents("red.sav"), noName);
}

// A restore mends what a torn write or a damaged file left: whatever the
// file holds is backed up and replaced by the backup, byte for byte.
TEST_F(SaveDocumentFiles, ABackupGoesBackByteForByteOverWhateverTheFileHolds) {
    Bytes backup = fixture::SoundSave();
    backup[0x2700] ^= 0x01;  // a checksum the game refuses stays as the backup holds it
    for (const Bytes& now : {Bytes(0x8000, 0xFF), Bytes(100, 0x42), fixture::SoundSave()}) {
        folder.Put("red.sav", now);
        save::SaveDocument d;
        const save::WriteResult written = d.RestoreBackup(path, backup);
        ASSERT_EQ(written.refusal, save::WriteRefusal::None);
        ASSERT_EQ(written.disk.outcome, file::WriteOutcome::Written);
        EXPECT_EQ(folder.Contents("red.sav"), backup);
        EXPECT_EQ(std::vector<uint8_t>(d.Bytes().begin(), d.Bytes().end()), backup);
        EXPECT_EQ(*file::ReadBackup(file::ListBackups(path).backups.front(), 0x10000), now);
    }
}

// A save written under another name: the new file holds the document, the
// document's own file is left as it was, and the next write goes to the new
// one; a file the new name had is kept as a backup of it first.
TEST_F(SaveDocumentFiles, WriteAsPutsTheDocumentIntoAnotherFileWhichItThenBelongsTo) {
    save::SaveDocument d = Opened(fixture::SoundSave());
    ASSERT_FALSE(d.SetItems(save::ItemStore::Bag, {{0x14, 9}}));
    const std::string copy = folder.PathOf("copy.sav");
    const save::WriteResult made = d.WriteAs(copy);
    ASSERT_EQ(made.refusal, save::WriteRefusal::None);
    ASSERT_EQ(made.disk.outcome, file::WriteOutcome::Written);
    const Bytes written(d.Bytes().begin(), d.Bytes().end());
    EXPECT_EQ(folder.Contents("copy.sav"), written);
    EXPECT_EQ(folder.Contents("red.sav"), fixture::SoundSave());
    EXPECT_EQ(d.Path(), copy);
    EXPECT_FALSE(d.HasChanges());
    EXPECT_TRUE(file::ListBackups(copy).backups.empty());

    ASSERT_FALSE(d.SetItems(save::ItemStore::Bag, {{0x14, 8}}));
    ASSERT_EQ(d.Write().disk.outcome, file::WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("copy.sav")[0x25CB], 8);
    EXPECT_EQ(folder.Contents("red.sav"), fixture::SoundSave());

    const Bytes theirs = Bytes(0x8000, 0x42);
    folder.Put("blue.sav", theirs);
    ASSERT_EQ(d.WriteAs(folder.PathOf("blue.sav")).disk.outcome, file::WriteOutcome::Written);
    EXPECT_EQ(*file::ReadBackup(file::ListBackups(folder.PathOf("blue.sav")).backups.front(), 0x10000), theirs);
}

// A file the write cannot make leaves the document with its own file.
TEST_F(SaveDocumentFiles, AWriteAsThatFailsLeavesTheDocumentWithItsOwnFile) {
    save::SaveDocument d = Opened(fixture::SoundSave());
    ASSERT_FALSE(d.SetItems(save::ItemStore::Bag, {{0x14, 9}}));
    EXPECT_NE(d.WriteAs(folder.PathOf("no folder/copy.sav")).disk.outcome, file::WriteOutcome::Written);
    EXPECT_EQ(d.Path(), path);
    EXPECT_TRUE(d.HasChanges());
    ASSERT_EQ(d.Write().disk.outcome, file::WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav")[0x25CB], 9);
}

TEST_F(SaveDocumentFiles, ARestoreOfABackupThatHoldsNoSaveWritesNothing) {
    folder.Put("red.sav", fixture::SoundSave());
    save::SaveDocument d;
    EXPECT_EQ(d.RestoreBackup(path, Bytes(100, 0x00)).refusal, save::WriteRefusal::BackupIsNoSave);
    EXPECT_EQ(folder.Contents("red.sav"), fixture::SoundSave());
    EXPECT_TRUE(file::ListBackups(path).backups.empty());
}

// Another player's save written over this one would lose this game: only
// a restore told so writes it, and either way it says whose games they are.
TEST_F(SaveDocumentFiles, ARestoreOfAnotherGamesBackupWritesOnlyWhenToldSo) {
    Bytes other = fixture::SoundSave();
    other[save::kInternational.playerId] ^= 0x01;
    fixture::SealMainData(other);
    folder.Put("red.sav", fixture::SoundSave());
    save::SaveDocument d;
    const save::WriteResult refused = d.RestoreBackup(path, other);
    EXPECT_EQ(refused.refusal, save::WriteRefusal::BackupOfAnotherGame);
    ASSERT_TRUE(refused.otherGame.has_value());
    EXPECT_EQ(refused.otherGame->bytes.id, 4660 ^ 0x0100);
    EXPECT_EQ(refused.otherGame->file.id, 4660);
    EXPECT_EQ(folder.Contents("red.sav"), fixture::SoundSave());
    EXPECT_TRUE(file::ListBackups(path).backups.empty());

    const save::WriteResult written = d.RestoreBackup(path, other, {.restoreAnotherGame = true});
    ASSERT_EQ(written.refusal, save::WriteRefusal::None);
    ASSERT_EQ(written.disk.outcome, file::WriteOutcome::Written);
    EXPECT_TRUE(written.otherGame.has_value());
    EXPECT_EQ(folder.Contents("red.sav"), other);
}

TEST_F(SaveDocumentFiles, AMemberFileCarriesAMemberFromAPartySlotIntoABoxAndBack) {
    save::SaveDocument d = Opened(fixture::SoundSave());
    const save::Member party = d.GetParty()[0];
    const std::string pkm = folder.PathOf("bulba.pkm");
    ASSERT_EQ(d.ExportMemberFile(MemberSlot::Party(0), pkm), save::ExportOutcome::Written);
    EXPECT_EQ(folder.Contents("bulba.pkm").size(), save::kMemberFileSize);
    EXPECT_EQ(d.ExportMemberFile(MemberSlot::Party(3), pkm), save::ExportOutcome::SlotEmpty);

    const save::ImportVerdict in = d.ImportMemberFile(MemberSlot::Box(4, 0), pkm);
    ASSERT_EQ(in.file, save::MemberFileCheck::Ok);
    ASSERT_FALSE(in.member);
    const save::Member boxed = d.GetBox(4)->at(0);
    EXPECT_EQ(boxed.record.boxLevel, 5);
    EXPECT_EQ(boxed.record.level, 0);  // a box keeps no party stats
    EXPECT_EQ(boxed.nickname, party.nickname);

    // Out of the box again as the PC withdraws it: the same member.
    const std::string back = folder.PathOf("back.pkm");
    ASSERT_EQ(d.ExportMemberFile(MemberSlot::Box(4, 0), back), save::ExportOutcome::Written);
    EXPECT_EQ(folder.Contents("back.pkm"), folder.Contents("bulba.pkm"));

    folder.Put("short.pkm", Bytes(74, 0));
    EXPECT_EQ(d.ImportMemberFile(MemberSlot::Party(1), folder.PathOf("short.pkm")).file,
              save::MemberFileCheck::WrongLength);
    EXPECT_EQ(d.GetParty().size(), 1u);
}

// A member file carries no types: whatever slot it goes into, of Red's or
// Yellow's, the member takes its species' types as the game gives a new
// Pokemon, and the game then finds nothing to battle with wrongly.
TEST_F(SaveDocumentFiles, AMemberFileComesInWithItsSpeciesTypesWhereverItGoes) {
    Bytes yellow = fixture::SoundSave();
    yellow[0x271C] = 90, yellow[0x271D] = 0x80;  // Yellow's Pikachu block
    yellow[0x29C3] = 0x54;                       // and its starter
    fixture::AddPartyMember(yellow, "PIKA");
    yellow[0x2F2D] = yellow[0x2F34] = 0x54;      // the party's first a PIKACHU, the starter
    yellow[0x2F34 + 5] = yellow[0x2F34 + 6] = 0x17;
    fixture::SealMainData(yellow);
    // A GYARADOS of the trainer's, its stored types as no species has them.
    save::Member gyarados = *save::NewMember(0x16, 20, save::Edition::RedBlue, game::Language::English, save::Trainer{});
    const std::string pkm = folder.PathOf("gyarados.pkm");
    const struct Case {
        const char* name;
        Bytes bytes;
        save::Edition edition;
    } saves[] = {{"Red", fixture::SoundSave(), save::Edition::RedBlue}, {"Yellow", yellow, save::Edition::Yellow}};
    for (const Case& c : saves) {
        for (const MemberSlot slot : {MemberSlot::Party(0), MemberSlot::Party(1), MemberSlot::Box(4, 0), MemberSlot::Daycare()}) {
            SCOPED_TRACE(std::string(c.name) + " " + save::NameOf(slot));
            save::SaveDocument d = Opened(c.bytes);
            ASSERT_EQ(d.GameEdition(), c.edition);
            gyarados.record.otId = d.GetTrainer().id, gyarados.otName = d.GetTrainer().name;
            gyarados.record.type1 = gyarados.record.type2 = 0x00;
            const save::MemberFile file = save::EncodeMemberFile(gyarados);
            folder.Put("gyarados.pkm", Bytes(file.begin(), file.end()));
            const save::ImportVerdict in = d.ImportMemberFile(slot, pkm);
            ASSERT_EQ(in.file, save::MemberFileCheck::Ok);
            ASSERT_FALSE(in.member);
            const save::PartyRecord r = d.GetMember(slot)->record;
            EXPECT_EQ(r.species, 0x16);
            EXPECT_EQ(r.type1, 0x15);  // WATER
            EXPECT_EQ(r.type2, 0x02);  // FLYING
        }
    }
}

// The file carries no types: a member put into an empty slot has its
// species' own, as the game gives a member it makes, never none.
TEST_F(SaveDocumentFiles, AMemberFileIntoAnEmptySlotTakesTheTypesOfItsSpecies) {
    save::SaveDocument d = Opened(fixture::SoundSave());
    const std::string pkm = folder.PathOf("bulba.pkm");
    ASSERT_EQ(d.ExportMemberFile(MemberSlot::Party(0), pkm), save::ExportOutcome::Written);
    for (const MemberSlot& slot : {MemberSlot::Party(1), MemberSlot::Box(4, 0), MemberSlot::Daycare()}) {
        ASSERT_FALSE(d.ImportMemberFile(slot, pkm).member);
        const save::PartyRecord r = d.GetMember(slot)->record;
        EXPECT_EQ(std::pair(r.type1, r.type2), std::pair(uint8_t(0x16), uint8_t(0x03))) << save::NameOf(slot);  // GRASS, POISON
    }
}

// The file carries a name in 10 bytes: a Japanese name's 6 fill them ended
// and padded by 0x50, as the game pads a name.
TEST_F(SaveDocumentFiles, AJapaneseMembersNamesGoIntoTheFilePaddedAsTheGamePads) {
    namespace jp = fixture::japanese;
    save::SaveDocument d = Opened(jp::SoundSave());
    const std::string pkm = folder.PathOf("pikachu.pkm");
    ASSERT_EQ(d.ExportMemberFile(MemberSlot::Party(1), pkm), save::ExportOutcome::Written);
    const save::DecodeResult decoded = save::DecodeMemberFile(folder.Contents("pikachu.pkm"));
    ASSERT_EQ(decoded.check, save::MemberFileCheck::Ok);
    const save::FileName pikachu = {0x41, 0x85, 0x90, 0xAE, 0x82, 0x50, 0x50, 0x50, 0x50, 0x50};
    const save::FileName satoshi = {0x8A, 0x93, 0x8B, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50};
    EXPECT_EQ(decoded.member.nickname, pikachu);
    EXPECT_EQ(decoded.member.otName, satoshi);
    EXPECT_EQ(decoded.member.record.species, 0x54);
}

// Into a Japanese save a member's names must fit 5 characters: one that
// does not is refused, naming the name, and nothing changes.
// The real games trade no member between the Japanese games and the others,
// whose letters share no byte's meaning: a name copied byte for byte would be
// another name, or control codes. A nickname that was its species' name
// becomes the species' name there; any other name must be given.
TEST_F(SaveDocumentFiles, AMemberCrossingBetweenTheJapaneseGamesAndTheOthersBringsNoNameAsBytes) {
    namespace jp = fixture::japanese;
    save::SaveDocument english = fixture::Loaded(fixture::SoundSave());
    const std::string bulba = folder.PathOf("bulba.pkm"), bulbasaur = folder.PathOf("bulbasaur.pkm");
    ASSERT_EQ(english.ExportMemberFile(MemberSlot::Party(0), bulba), save::ExportOutcome::Written);
    save::Member unnamed = english.GetParty()[0];
    unnamed.nickname = fixture::NameSlotOf("BULBASAUR");
    ASSERT_FALSE(english.EditMember(MemberSlot::Party(0), unnamed));
    ASSERT_EQ(english.ExportMemberFile(MemberSlot::Party(0), bulbasaur), save::ExportOutcome::Written);

    const Bytes loaded = jp::SoundSave();
    save::SaveDocument d = Opened(loaded);
    const save::ImportVerdict asked = d.ImportMemberFile(MemberSlot::Box(7, 29), bulba);
    EXPECT_EQ(asked.names, (save::NamesNeeded{true, true}));
    EXPECT_EQ(Bytes(d.Bytes().begin(), d.Bytes().end()), loaded);
    EXPECT_EQ(d.ImportMemberFile(MemberSlot::Box(7, 29), bulbasaur).names, (save::NamesNeeded{false, true}))
        << "a species' name needs no giving";

    save::NameSlot satoshi{};
    satoshi.fill(0x50);
    std::copy(jp::kSatoshi.begin(), jp::kSatoshi.end(), satoshi.begin());
    const save::ImportVerdict taken = d.ImportMemberFile(MemberSlot::Box(7, 29), bulbasaur, {.otName = satoshi});
    ASSERT_FALSE(taken.names.Any());
    ASSERT_FALSE(taken.member);
    const size_t nickname = jp::BoxSlot(7) + jp::kBoxNicknames + jp::kNameSlot * 29;
    const size_t otName = jp::BoxSlot(7) + jp::kBoxOtNames + jp::kNameSlot * 29;
    EXPECT_EQ(Bytes(d.Bytes().begin() + long(nickname), d.Bytes().begin() + long(nickname + jp::kNameSlot)),
              jp::kFushigidane);
    EXPECT_EQ(Bytes(d.Bytes().begin() + long(otName), d.Bytes().begin() + long(otName + jp::kNameSlot)), jp::kSatoshi);

    // And back: the Japanese file says whose letters its names are in.
    const std::string fushigidane = folder.PathOf("fushigidane.pkm");
    ASSERT_EQ(d.ExportMemberFile(MemberSlot::Box(7, 29), fushigidane), save::ExportOutcome::Written);
    EXPECT_EQ(save::ReadMemberFile(fushigidane).member.letters, save::LayoutKind::Japanese);
    save::SaveDocument back = Opened(fixture::SoundSave());
    const save::ImportVerdict home =
        back.ImportMemberFile(MemberSlot::Party(1), fushigidane, {.otName = fixture::NameSlotOf("ASH")});
    ASSERT_FALSE(home.names.Any());
    ASSERT_FALSE(home.member);
    EXPECT_EQ(back.GetParty()[1].nickname, fixture::NameSlotOf("BULBASAUR"));
}

TEST_F(SaveDocumentFiles, AMemberMovedBetweenTwoJapaneseSavesKeepsItsBytes) {
    namespace jp = fixture::japanese;
    save::SaveDocument from = fixture::Loaded(jp::SoundSave());
    const std::string out = folder.PathOf("out.pkm"), back = folder.PathOf("back.pkm");
    ASSERT_EQ(from.ExportMemberFile(MemberSlot::Daycare(), out), save::ExportOutcome::Written);
    save::SaveDocument to = Opened(jp::SoundYellowSave());
    ASSERT_FALSE(to.ImportMemberFile(MemberSlot::Box(2, 0), out).member);
    save::Member moved = *from.GetDaycare();
    moved.listedSpecies = moved.record.species;
    EXPECT_EQ(to.GetMember(MemberSlot::Box(2, 0)), moved);
    ASSERT_EQ(to.ExportMemberFile(MemberSlot::Box(2, 0), back), save::ExportOutcome::Written);
    EXPECT_EQ(folder.Contents("back.pkm"), folder.Contents("out.pkm"));
}

// The write, its backup and a restore know bytes, not layouts.
TEST_F(SaveDocumentFiles, AJapaneseSaveIsWrittenAndItsBackupPutBackByteForByte) {
    namespace jp = fixture::japanese;
    const Bytes before = jp::SoundSave();
    save::SaveDocument d = Opened(before);
    ASSERT_FALSE(d.MoveMember(MemberSlot::Party(1), MemberSlot::Box(7, 29)));
    const Bytes expected = d.AsWritten();
    ASSERT_EQ(d.Write().disk.outcome, file::WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), expected);
    const auto backups = file::ListBackups(path).backups;
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(*file::ReadBackup(backups.front(), 0x10000), before);

    save::SaveDocument restorer;
    ASSERT_EQ(restorer.RestoreBackup(path, before).disk.outcome, file::WriteOutcome::Written);
    EXPECT_EQ(folder.Contents("red.sav"), before);
    EXPECT_EQ(restorer.Layout().kind, save::LayoutKind::Japanese);
}

}  // namespace
