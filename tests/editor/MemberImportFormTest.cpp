/*
 * Tests the editor's member import, in which a member file picked through a scripted open dialog
 * replaces the party member shown. The fixture loads a three-member save through Button1 and shows
 * member 1; Import answers the dialog and clicks Button3. Carried takes a member's raw record and
 * name slots from a save of its own and exports it, so the expected image can be built byte by
 * byte. ExpectRefused snapshots the image and every control, imports, and demands the message with
 * nothing else changed. The cases run through success, checks refused in their order, read
 * failures, the busy state, dex zero, cancelling and a round trip into another save.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "save/MemberFile.h"
#include "file/FileOps.h"
#include "save/MemberList.h"
#include "save/SaveLayout.h"
#include "support/FailingFileOps.h"
#include "support/FixtureSave.h"
#include "support/ButtonWatch.h"
#include "support/FormDriver.h"
#include "support/SameBytes.h"
#include "support/TempFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// These are the bytes a record stores, not dex numbers: kMew is 21 here, yet the species box shows
// MEW as #151.
constexpr uint8_t kPikachu = 84, kCharmander = 176, kMew = 21;  // species bytes

// Fields left unset keep the fixture::Member defaults; this member fills slot 1 in SetUp and is
// the one replaced by most imports.
fixture::Member Pikachu() {
    fixture::Member m;
    m.species = kPikachu;
    m.level = 12;
    m.moves[0] = 84;  // THUNDERSHOCK
    m.nickname = "PIKA";
    return m;
}

fixture::Member Charmander() {
    fixture::Member m;
    m.species = kCharmander;
    m.moves[0] = 10;  // SCRATCH
    m.nickname = "CHAR";
    return m;
}

// The largest dex number and move number a file may carry.
fixture::Member Mew() {
    fixture::Member m;
    m.species = kMew;
    m.level = 77;
    // Every stat is distinct, so a field landing in the wrong edit would show in the edits checked
    // after the import.
    m.maxHp = 250, m.attack = 180, m.defense = 181, m.speed = 182, m.special = 183;
    m.currentHp = 111;
    m.otId = 54321;
    m.experience = 654321;
    m.moves[0] = 94;   // PSYCHIC
    m.moves[1] = 165;  // STRUGGLE
    // Zeroed moves show as row zero, "-NIC-", in the last move box.
    m.moves[2] = 0;
    m.moves[3] = 0;
    m.nickname = "PSYCHIC";
    m.otName = "RED";
    return m;
}

// A member as it stands in a save of its own, whose noise fills the bytes
// the editor does not interpret, and the file it exports to.
struct CarriedMember {
    // record holds kPartyRecordSize bytes, and each name holds NameLength bytes from the
    // international layout; file is what EncodeMemberFile made from them.
    Bytes record, nickname, otName;
    Bytes file;
};

// Comparing against the bytes of this image, rather than against the Member fields, checks that
// the import carries even the bytes the editor leaves uninterpreted.
CarriedMember Carried(const fixture::Member& m) {
    Bytes image = fixture::MakeSave({m}, 32768, 7);
    const uint8_t* r = &image[save::kInternational.PartyRecordAt(0)];
    const uint8_t* nick = &image[save::kInternational.PartyNicknameAt(0)];
    const uint8_t* ot = &image[save::kInternational.PartyOtNameAt(0)];
    // The member is read back from slot 0 of the image and encoded, so the file matches exactly
    // the record, nickname and OT name copied below.
    save::MemberFile file = save::EncodeMemberFile(save::ReadPartyMember(image, save::kInternational, 0));
    return {Bytes(r, r + save::record::kPartyRecordSize), Bytes(nick, nick + save::kInternational.NameLength()), Bytes(ot, ot + save::kInternational.NameLength()),
            Bytes(file.begin(), file.end())};
}

// The file with the given plain bytes set, scrambled again and with both
// check bytes made to fit, so only the later checks can refuse it.
Bytes Resealed(Bytes file, std::initializer_list<std::pair<size_t, uint8_t>> plainBytes) {
    // Each plain byte is stored XORed with its offset: plain 152 at offset 4 is written as 152 ^ 4
    // = 156.
    for (auto [offset, value] : plainBytes) file[offset] = uint8_t(value ^ offset);
    // Recomputes both check bytes, which sit at offsets 73 and 74 in the cases below, so the
    // damage check passes.
    fixture::SealMemberFile(file.data());
    return file;
}

// Writes the raw byte without resealing, so any change past the length and magic checks trips the
// damage check.
Bytes Changed(Bytes file, size_t offset, uint8_t value) {
    file[offset] = value;
    return file;
}

// An editor with a three-member save loaded and member 1 shown.
class MemberImport : public testing::Test {
protected:
    // The three members are an empty default, Pikachu and Charmander; the assertion confirms the
    // switch to member 1 was not refused.
    void SetUp() override {
        Load("party.sav", fixture::MakeSave({fixture::Member(), Pikachu(), Charmander()}));
        form::Pick(f->ComboBox1, 1);
        ASSERT_EQ(f->currentMember, 1);
    }

    // The dialog script answers the next open with this path; an empty message after Button1 means
    // the save loaded.
    void Load(const std::string& name, const Bytes& save) {
        folder.Put(name, save);
        dialogs.Answer(folder.PathOf(name));
        form::Click(f->Button1);
        ASSERT_EQ(f->pmsg->Caption(), "");
    }

    // A nullopt answer stands for a cancelled dialog.
    void Import(std::optional<std::string> path) {
        dialogs.Answer(std::move(path));
        form::Click(f->Button3);
    }

    // Imports path with an entry typed for the member shown and not yet
    // committed; the import must refuse it with message and leave the image
    // and every control as they were, Import and Export on.
    void ExpectRefused(const std::string& path, const std::string& message) {
        // This entry stays uncommitted, so the test also checks that a refusal does not write it.
        f->Edit1->SetText("66");
        Bytes image = form::WholeImage(*f);
        std::vector<std::string> screen = form::Screen(*f);

        Import(path);

        EXPECT_EQ(f->pmsg->Caption(), message);
        EXPECT_TRUE(SameBytes(form::WholeImage(*f), image));
        EXPECT_EQ(form::Screen(*f), screen);
    }

    // Party records lie kPartyRecordSize apart from partyRecordsOffset inside the image loaded in
    // the form.
    uint8_t* Record(uint8_t slot) const { return f->saveImage + f->partyRecordsOffset + save::record::kPartyRecordSize * slot; }

    TempFolder folder;
    form::DialogScript dialogs;
    std::unique_ptr<TForm1> f = form::NewEditor();
};

TEST_F(MemberImport, ReplacesTheSlotShownWithItsSpeciesTypesAndKeepsTheBoxLevel) {
    CarriedMember mew = Carried(Mew());
    folder.Put("mew.pkm", mew.file);
    Bytes expected = form::WholeImage(*f);
    std::vector<std::string> partyItems = form::Items(f->ComboBox1);

    Import(folder.PathOf("mew.pkm"));

    // The open dialog starts in the program's directory and filters on member files.
    EXPECT_EQ(dialogs.openedIn.back(), std::string(f->programDir.get()));
    EXPECT_EQ(dialogs.filters.back(), "Pokemon|*.pkm");
    EXPECT_EQ(f->pmsg->Caption(), "");
    size_t record = f->partyRecordsOffset + save::record::kPartyRecordSize;  // member 1
    // Byte 3 keeps the slot's own value, the box level the test name speaks of; all other record
    // bytes come from the file.
    for (size_t i = 0; i < save::record::kPartyRecordSize; ++i)
        if (i != 3) expected[record + i] = mew.record[i];
    // The file carries no types: MEW's own, PSYCHIC, as the game gives it.
    expected[record + save::record::kType1] = expected[record + save::record::kType2] = 0x18;
    // The species list follows the count byte, so member 1's entry sits at count offset plus 2.
    expected[f->partyCountOffset + 2] = kMew;
    // The nickname and OT name slots take the file's bytes unchanged, as they stood in the save
    // they came from.
    std::copy(mew.nickname.begin(), mew.nickname.end(), expected.begin() + f->nicknamesOffset + save::kInternational.nameSlot);
    std::copy(mew.otName.begin(), mew.otName.end(), expected.begin() + f->otNamesOffset + save::kInternational.nameSlot);
    EXPECT_TRUE(SameBytes(form::WholeImage(*f), expected));

    EXPECT_EQ(f->currentMember, 1);
    EXPECT_EQ(f->ComboBox2->Item(f->ComboBox2->ItemIndex()), "MEW        #151");
    EXPECT_EQ(f->ComboBox3->Item(f->ComboBox3->ItemIndex()), "PSYCHIC      #094");
    EXPECT_EQ(f->ComboBox4->Item(f->ComboBox4->ItemIndex()), "STRUGGLE     #165");
    // The third move is 0, which the move box shows as row zero.
    EXPECT_EQ(f->ComboBox5->Item(f->ComboBox5->ItemIndex()), "-NIC-        #000");
    std::vector<std::string> edits;
    for (TEdit* edit : form::TenEdits(*f)) edits.push_back(edit->Text());
    EXPECT_EQ(edits, (std::vector<std::string>{"77", "250", "180", "181", "182", "183", "54321", "654321", "PSYCHIC",
                                                "RED"}));
    // The party chooser names the species imported.
    partyItems[1] = "MEW        #151";
    EXPECT_EQ(form::Items(f->ComboBox1), partyItems);
    EXPECT_EQ(f->ComboBox1->ItemIndex(), 1);
    // Import and Export are back on once the import ends, along with every other switched control.
    for (TControl* control : form::SwitchedControls(*f)) EXPECT_TRUE(control->Enabled());
}

TEST_F(MemberImport, DiscardsEntriesTypedForTheMemberShown) {
    // A refused switch leaves a message and both a valid and a refused entry
    // typed; the import commits neither and clears the message.
    f->Edit1->SetText("99");
    // HP 0 is refused, so the switch to member 0 fails after level 99 is accepted, and member 1
    // stays shown with the message.
    f->Edit2->SetText("0");
    f->Edit9->SetText("TYPED");
    form::Pick(f->ComboBox1, 0);
    ASSERT_EQ(f->pmsg->Caption(), "Energie musi byt v rozsahu 1-999 !");
    CarriedMember mew = Carried(Mew());
    folder.Put("mew.pkm", mew.file);

    Import(folder.PathOf("mew.pkm"));

    EXPECT_EQ(f->pmsg->Caption(), "");
    // The import rewrites the whole record, so the file's level 77 replaces whatever the refused
    // switch left.
    EXPECT_EQ(Record(1)[save::record::kLevel], 77);
    EXPECT_EQ(f->Edit1->Text(), "77");
    EXPECT_EQ(f->Edit2->Text(), "250");
    // The typed nickname is thrown away; the edits show the file's values.
    EXPECT_EQ(f->Edit9->Text(), "PSYCHIC");
}

TEST_F(MemberImport, FileThatFailsACheckIsRefusedWithItsMessage) {
    const Bytes good = Carried(Mew()).file;
    // good is 75 bytes: one byte less and one byte more are both refused on length.
    Bytes longer = good;
    longer.push_back(0);
    // Flipping one bit of offset 20 leaves the length and magic right, so only the check bytes
    // catch it.
    Bytes flipped = Changed(good, 20, good[20] ^ 0x01);
    // Offsets of plain bytes: 4 the dex number, 6..9 the moves, 72 the pad.
    struct Case { const char* what; Bytes file; const char* message; } cases[] = {
        {"empty", {}, "Spatna delka PKM souboru !"},
        {"74 bytes", Bytes(good.begin(), good.end() - 1), "Spatna delka PKM souboru !"},
        {"76 bytes", longer, "Spatna delka PKM souboru !"},
        {"76 bytes without magic", Changed(longer, 0, 'Q'), "Spatna delka PKM souboru !"},
        {"wrong magic", Changed(good, 3, 'M'), "Spatny PKM soubor !"},
        {"wrong magic and damaged", Changed(flipped, 0, 'p'), "Spatny PKM soubor !"},
        {"damaged", flipped, "Poskozeny PKM soubor !"},
        {"XOR check byte off", Changed(good, 73, good[73] ^ 0x80), "Poskozeny PKM soubor !"},
        {"SUM check byte off", Changed(good, 74, uint8_t(good[74] + 1)), "Poskozeny PKM soubor !"},
        {"dex 152 unsealed", Changed(good, 4, 152 ^ 4), "Poskozeny PKM soubor !"},
        {"dex 152", Resealed(good, {{4, 152}}), "Pokemon neexistuje ve verzich R/B/Y !"},
        {"dex 255", Resealed(good, {{4, 255}}), "Pokemon neexistuje ve verzich R/B/Y !"},
        {"pad byte 72 set", Resealed(good, {{72, 1}}), "Pokemon neexistuje ve verzich R/B/Y !"},
        {"dex 152 and move 166", Resealed(good, {{4, 152}, {6, 166}}), "Pokemon neexistuje ve verzich R/B/Y !"},
        {"move 1 is 166", Resealed(good, {{6, 166}}), "Pokemon ma utok ktery neni v R/B/Y !"},
        {"move 2 is 166", Resealed(good, {{7, 166}}), "Pokemon ma utok ktery neni v R/B/Y !"},
        {"move 3 is 255", Resealed(good, {{8, 255}}), "Pokemon ma utok ktery neni v R/B/Y !"},
        {"move 4 is 166", Resealed(good, {{9, 166}}), "Pokemon ma utok ktery neni v R/B/Y !"},
    };
    // The cases reuse one path, and ExpectRefused types a fresh entry each time. Their pairs fix
    // the order of the checks: length before magic ("76 bytes without magic"), magic before damage
    // ("wrong magic and damaged"), damage before the dex check ("dex 152 unsealed"), and the dex
    // check before the moves ("dex 152 and move 166").
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Put("bad.pkm", c.file);
        ExpectRefused(folder.PathOf("bad.pkm"), c.message);
    }
}

// The import only reads: a member file nobody may write imports all the same.
TEST_F(MemberImport, ReadOnlyMemberFileIsImported) {
    folder.Put("mew.pkm", Carried(Mew()).file);
    // Read-only for everyone, so the import succeeds only if it opens the file for reading alone.
    chmod(folder.PathOf("mew.pkm").c_str(), 0444);
    Import(folder.PathOf("mew.pkm"));
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(f->ComboBox2->Item(f->ComboBox2->ItemIndex()), "MEW        #151");
}

TEST_F(MemberImport, FileThatCannotBeReadIsReported) {
    // A directory named like a member file exists but cannot be read as one.
    std::filesystem::create_directory(folder.PathOf("folder.pkm"));
    ExpectRefused(folder.PathOf("absent.pkm"), "Soubor PKM nelze precist !");
    ExpectRefused(folder.PathOf("folder.pkm"), "Soubor PKM nelze precist !");
}

TEST_F(MemberImport, FailingReadIsReported) {
    folder.Put("mew.pkm", Carried(Mew()).file);
    struct Case { FileStep step; const char* name; } cases[] = {
        {FileStep::Open, "open"}, {FileStep::Fstat, "fstat"}, {FileStep::Read, "read"},
        {FileStep::ShrinkingRead, "shrinking read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case fails a different file step; Fired proves that step was reached, so an earlier
        // failure cannot pass for it.
        FailingFileOps ops(c.step);
        ScopedFileOps use(ops);
        ExpectRefused(folder.PathOf("mew.pkm"), "Soubor PKM nelze precist !");
        EXPECT_TRUE(ops.Fired());
    }
}

TEST_F(MemberImport, ImportAndExportAreOffWhileTheFileIsRead) {
    folder.Put("mew.pkm", Carried(Mew()).file);
    // ButtonWatch stands in for the file calls and records whether Import or Export was on at each
    // one.
    ButtonWatch watch(*f);
    {
        ScopedFileOps use(watch);
        Import(folder.PathOf("mew.pkm"));
    }
    // A single sample, with neither button on, is expected.
    EXPECT_EQ(watch.eitherOn, std::vector<bool>{false});
    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_TRUE(f->Button3->Enabled());
    EXPECT_TRUE(f->Button4->Enabled());
}

TEST_F(MemberImport, DexNumberZeroIsAcceptedAsNoSpecies) {
    // Dex 0 passes the checks; only numbers above 151 are refused.
    folder.Put("zero.pkm", Resealed(Carried(Mew()).file, {{4, 0}}));

    Import(folder.PathOf("zero.pkm"));

    EXPECT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(Record(1)[save::record::kSpecies], 0);
    // The species list entry becomes 0 as well, and the species box selects nothing.
    EXPECT_EQ(f->saveImage[f->partyCountOffset + 2], 0);
    EXPECT_EQ(f->ComboBox2->ItemIndex(), -1);
    EXPECT_EQ(f->Edit1->Text(), "77");
    // The party chooser keeps the old text for a species with no row.
    EXPECT_EQ(f->ComboBox1->Item(1), "PIKACHU    #025");
    EXPECT_TRUE(f->Button3->Enabled());
    EXPECT_TRUE(f->Button4->Enabled());
}

TEST_F(MemberImport, CancelledDialogChangesNothing) {
    // Level 0 makes the switch to member 2 fail, leaving member 1 shown with the message.
    f->Edit1->SetText("0");
    form::Pick(f->ComboBox1, 2);
    ASSERT_EQ(f->pmsg->Caption(), "Level musi byt v rozsahu 1-100 !");
    Bytes image = form::WholeImage(*f);
    std::vector<std::string> screen = form::Screen(*f);

    // A cancel neither commits the typed entry nor clears the message.
    Import(std::nullopt);

    EXPECT_TRUE(SameBytes(form::WholeImage(*f), image));
    EXPECT_EQ(form::Screen(*f), screen);
    EXPECT_EQ(f->pmsg->Caption(), "Level musi byt v rozsahu 1-100 !");
}

TEST_F(MemberImport, ExportedMemberMovesIntoAnotherSaveAndIsWritten) {
    f->Edit1->SetText("50");
    f->Edit10->SetText("GARY");
    // Export commits the typed level and OT name first; the file is written as carry.pkm, the name
    // imported below.
    dialogs.Answer(folder.PathOf("carry"));
    form::Click(f->Button4);
    ASSERT_EQ(f->pmsg->Caption(), "");
    Bytes carried(Record(1), Record(1) + save::record::kPartyRecordSize);

    const size_t otherSize = 40000;
    // The other save is 40000 bytes and uses the third argument 9, so it differs from the first
    // one wherever the record bytes are not copied.
    Load("other.sav", fixture::MakeSave({fixture::Member(), fixture::Member(), fixture::Member()}, otherSize, 9));
    form::Pick(f->ComboBox1, 2);
    // The target's byte 3 is kept through the import.
    uint8_t byte3 = Record(2)[3];
    Import(folder.PathOf("carry.pkm"));
    ASSERT_EQ(f->pmsg->Caption(), "");
    EXPECT_EQ(f->ComboBox1->Item(2), "PIKACHU    #025");
    // Button2 writes the image to other.sav; the assertions that follow read the disk, not the
    // image.
    form::Click(f->Button2);
    ASSERT_EQ(f->pmsg->Caption(), "");

    Bytes disk = folder.Contents("other.sav");
    // The write keeps the save's odd length.
    ASSERT_EQ(disk.size(), otherSize);
    const uint8_t* r = &disk[save::kInternational.PartyRecordAt(2)];
    for (size_t i = 0; i < save::record::kPartyRecordSize; ++i) {
        if (i == 3) EXPECT_EQ(r[i], byte3);
        else if (i == save::record::kType1 || i == save::record::kType2) EXPECT_EQ(r[i], 0x17) << i;  // electric
        else EXPECT_EQ(r[i], carried[i]) << "record byte " << i;
    }
    EXPECT_EQ(r[save::record::kLevel], 50);
    EXPECT_EQ(disk[save::kInternational.PartySpeciesAt(2)], kPikachu);
    EXPECT_EQ(Bytes(&disk[save::kInternational.PartyNicknameAt(2)],
                    &disk[save::kInternational.PartyNicknameAt(2)] + save::kInternational.NameLength()),
              fixture::GameName("PIKA"));
    EXPECT_EQ(Bytes(&disk[save::kInternational.PartyOtNameAt(2)],
                    &disk[save::kInternational.PartyOtNameAt(2)] + save::kInternational.NameLength()),
              fixture::GameName("GARY"));
}

}  // namespace
