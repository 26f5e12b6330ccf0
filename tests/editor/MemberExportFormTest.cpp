/*
 * Drives the member export end to end. The fixture writes a two-member save into a temporary
 * folder, loads it through Button1 with a scripted open dialog and shows member 1. Each test then
 * answers the save dialog and clicks Button4. The written .pkm file is compared with
 * EncodeMemberFile of the committed record and, after undoing the byte scramble, field by field.
 * Refused entries, a cancelled dialog, failing file steps injected through ScopedFileOps,
 * read-only files and missing folders must each leave their message, no stray file, and Import and
 * Export switched back on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "save/MemberFile.h"
#include "save/BigEndian.h"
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

// Species 84 comes out as dex number 25 in the written file.
fixture::Member HurtPikachu() {
    fixture::Member m;
    m.species = 84;  // PIKACHU
    m.level = 12;
    m.maxHp = 35;
    m.currentHp = 9;  // hurt, so the healing commit shows in the file
    m.attack = 21;
    m.defense = 16;
    m.speed = 30;
    m.special = 19;
    m.moves[0] = 84;  // THUNDERSHOCK
    m.moves[1] = 45;  // GROWL
    m.nickname = "PIKA";
    return m;
}

// Bytes 4..72 as they were before the scramble.
std::vector<uint8_t> Unscrambled(std::vector<uint8_t> stored) {
    // XOR with the byte's own index undoes itself: byte 4 holding dex number 25 is stored as 25 ^
    // 4 = 29. The size check keeps a short file from being read past its end.
    for (size_t i = 4; i <= 72 && i < stored.size(); ++i) stored[i] ^= uint8_t(i);
    return stored;
}

// An editor with a two-member save loaded and member 1 shown.
class MemberExport : public testing::Test {
protected:
    // The dialog answer is queued before the click, so the open dialog returns party.sav. The
    // ASSERT stops the test if the load reported anything.
    void SetUp() override {
        folder.Put("party.sav", fixture::MakeSave({fixture::Member(), HurtPikachu()}));
        dialogs.Answer(folder.PathOf("party.sav"));
        form::Click(f->Button1);
        ASSERT_EQ(f->pmsg->Caption(), "");
        form::Pick(f->ComboBox1, 1);
        ASSERT_EQ(f->currentMember, 1);
    }

    // A null path answers the dialog as cancelled.
    void Export(std::optional<std::string> path) {
        dialogs.Answer(std::move(path));
        form::Click(f->Button4);
    }

    // Member 1's record.
    const uint8_t* SlotRecord() const { return f->saveImage + f->partyRecordsOffset + save::record::kPartyRecordSize; }

    void ExpectImportAndExportOn() const {
        EXPECT_TRUE(f->Button3->Enabled());
        EXPECT_TRUE(f->Button4->Enabled());
    }

    // f is declared last, so the editor is built after the folder and dialog script and destroyed
    // before them.
    TempFolder folder;
    form::DialogScript dialogs;
    std::unique_ptr<TForm1> f = form::NewEditor();
};

TEST_F(MemberExport, WritesTheMemberShownAsCommitted) {
    // The leading zero checks that the commit stores 42 and rewrites the edit without the zero.
    f->Edit1->SetText("042");  // shown as stored once committed
    f->Edit2->SetText("123");
    f->Edit9->SetText("SPARKY");

    Export(folder.PathOf("team"));

    EXPECT_EQ(dialogs.openedIn.back(), std::string(f->programDir.get()));
    EXPECT_EQ(dialogs.filters.back(), "Pokemon|*.pkm");
    EXPECT_EQ(f->pmsg->Caption(), "");
    ExpectImportAndExportOn();
    // Level 42 in the image shows that Export committed the typed entries before encoding.
    ASSERT_EQ(SlotRecord()[save::record::kLevel], 42) << "the typed entries were not committed";
    save::MemberFile encoded = save::EncodeMemberFile(save::ReadPartyMember(form::WholeImage(*f), save::kInternational, 1));
    std::vector<uint8_t> written = folder.Contents("team.pkm");
    EXPECT_EQ(written, std::vector<uint8_t>(encoded.begin(), encoded.end()));

    // The scramble covers bytes 4 to 72, so the 'PKMN' tag in bytes 0 to 3 is stored as it is.
    ASSERT_EQ(written.size(), 75u);
    std::vector<uint8_t> plain = Unscrambled(written);
    EXPECT_EQ(std::string(plain.begin(), plain.begin() + 4), "PKMN");
    EXPECT_EQ(plain[4], 25);                         // PIKACHU's dex number
    EXPECT_EQ(plain[35], 42);                        // level
    EXPECT_EQ(save::Read16(&plain[38]), 123u);       // current HP: healed to the new max HP
    EXPECT_EQ(save::Read16(&plain[40]), 123u);       // max HP
    // The ten bytes from 52 hold the nickname in the game's own encoding, as fixture::GameName
    // produces it.
    EXPECT_EQ(std::vector<uint8_t>(plain.begin() + 52, plain.begin() + 62), fixture::GameName("SPARKY"));
    EXPECT_EQ(f->Edit1->Text(), "42");
}

TEST_F(MemberExport, AddsThePkmSuffixOnlyWhenTheNameLacksIt) {
    // The '.pkm' ending is matched without regard to case, and only at the very end. Any other
    // name gets '.pkm' appended, even after another suffix.
    struct Case { const char* typed; const char* written; } cases[] = {
        {"team", "team.pkm"},        {"team.pkm", "team.pkm"},         {"TEAM.PKM", "TEAM.PKM"},
        {"team.Pkm", "team.Pkm"},    {"team.pk", "team.pk.pkm"},       {"teampkm", "teampkm.pkm"},
        {"team.pkm.sav", "team.pkm.sav.pkm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh folder for each case, so Names lists just the one file written. SavePKMN's
        // FileName then holds the name with its suffix.
        TempFolder out;
        Export(out.PathOf(c.typed));
        EXPECT_EQ(out.Names(), std::vector<std::string>{c.written});
        EXPECT_EQ(f->SavePKMN->FileName(), out.PathOf(c.written));
        EXPECT_EQ(f->pmsg->Caption(), "");
    }
}

TEST_F(MemberExport, AcceptingTheOfferedNameReplacesTheFileWrittenBefore) {
    Export(folder.PathOf("team"));
    f->Edit1->SetText("43");
    // Answering with the name the dialog kept overwrites team.pkm in place and leaves no second
    // file.
    Export(f->SavePKMN->FileName());

    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"party.sav", "team.pkm"}));
    EXPECT_EQ(Unscrambled(folder.Contents("team.pkm"))[35], 43);
}

TEST_F(MemberExport, CancelledDialogChangesNothing) {
    // A refused switch leaves a message and an uncommitted entry behind.
    f->Edit1->SetText("0");
    f->Edit8->SetText("777");
    // Level 0 makes the switch to member 0 fail, so Edit8's 777 stays typed but uncommitted when
    // the dialog is cancelled.
    form::Pick(f->ComboBox1, 0);
    ASSERT_EQ(f->pmsg->Caption(), "Level musi byt v rozsahu 1-100 !");
    std::vector<uint8_t> image = form::WholeImage(*f);
    std::vector<std::string> screen = form::Screen(*f);

    Export(std::nullopt);

    // A cancel commits nothing, keeps the message, and creates no file.
    EXPECT_TRUE(SameBytes(form::WholeImage(*f), image));
    EXPECT_EQ(form::Screen(*f), screen);
    EXPECT_EQ(f->pmsg->Caption(), "Level musi byt v rozsahu 1-100 !");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"party.sav"});
}

TEST_F(MemberExport, RefusedEntryStopsTheExportWithItsMessage) {
    struct Case { TEdit* edit; const char* text; const char* message; } cases[] = {
        {f->Edit1, "0", "Level musi byt v rozsahu 1-100 !"},
        {f->Edit6, "1000", "Special musi byt v rozsahu 4-999 !"},
        {f->Edit10, "", "Jmeno OT musi byt dlouhe 1-10 znaku !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case puts its edit back afterwards, so only one refused entry is present at a time.
        std::string stored = c.edit->Text();
        f->Edit5->SetText("31");  // a valid entry typed beside the refused one
        c.edit->SetText(c.text);
        std::vector<std::string> screen = form::Screen(*f);

        Export(folder.PathOf("team"));

        EXPECT_EQ(f->pmsg->Caption(), c.message);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"party.sav"});
        // The unchanged screen shows that not even the valid Edit5 entry was rewritten when the
        // commit was refused.
        EXPECT_EQ(form::Screen(*f), screen);
        ExpectImportAndExportOn();
        c.edit->SetText(stored);
    }
}

TEST_F(MemberExport, RefusedLevelLeavesTheImageAsItWas) {
    std::vector<uint8_t> image = form::WholeImage(*f);
    f->Edit1->SetText("0");
    f->Edit2->SetText("99");

    Export(folder.PathOf("team"));

    EXPECT_EQ(f->pmsg->Caption(), "Level musi byt v rozsahu 1-100 !");
    // The valid HP typed beside the refused level does not reach the image either: the commit
    // stores all entries or none.
    EXPECT_TRUE(SameBytes(form::WholeImage(*f), image));
}

// The member file is written into itself, with no copy beside it: a write
// that fails puts the old bytes back. A disk that stays full can keep them
// from going back too; the file then holds part of each, and the export
// still says it could not write it.
TEST_F(MemberExport, FailedWriteLeavesTheExistingFileWhole) {
    const std::vector<uint8_t> older(75, 0xA5);
    // putBack is false only for the short write, where a full disk may keep the old bytes from
    // returning, so the contents are not compared then.
    struct Case { FileStep step; const char* name; bool putBack = true; } cases[] = {
        {FileStep::Stat, "stat"},          {FileStep::Open, "open"},
        {FileStep::Write, "write"},        {FileStep::ShortWrite, "short write", false},
        {FileStep::ZeroWrite, "zero write"}, {FileStep::Fsync, "fsync"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Put("team.pkm", older);
        // ops outlives the scope so Fired can be checked afterwards. The scope ends before the
        // checks, so later file steps run unhindered.
        FailingFileOps ops(c.step);
        {
            ScopedFileOps use(ops);
            Export(folder.PathOf("team.pkm"));
        }
        EXPECT_TRUE(ops.Fired());
        if (c.putBack) {
            EXPECT_EQ(folder.Contents("team.pkm"), older);
        }
        // Only party.sav and team.pkm remain, so no side file is left behind.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"party.sav", "team.pkm"}));
        EXPECT_EQ(f->pmsg->Caption(), "Soubor PKM nelze zapsat !");
        ExpectImportAndExportOn();
    }
}

TEST_F(MemberExport, ImportAndExportAreOffWhileTheFileIsWritten) {
    // ButtonWatch stands in as the file operations and records whether Import or Export was on at
    // each call.
    ButtonWatch watch(*f);
    {
        ScopedFileOps use(watch);
        Export(folder.PathOf("team"));
    }
    // At least one call must be recorded, or the loop below would pass without checking anything.
    ASSERT_FALSE(watch.eitherOn.empty());
    for (bool on : watch.eitherOn) EXPECT_FALSE(on);
    ExpectImportAndExportOn();
}

// A member file nobody may write was made so on purpose: the export keeps
// it, also when it reaches the name by adding the suffix, and also as root.
TEST_F(MemberExport, ReadOnlyMemberFileIsKept) {
    const std::vector<uint8_t> kept(75, 0x5A);
    for (const char* typed : {"team.pkm", "team"}) {
        SCOPED_TRACE(typed);
        folder.Put("team.pkm", kept);
        // Mode 0444 takes write permission from everyone. The second pass reaches team.pkm only
        // through the added suffix.
        chmod(folder.PathOf("team.pkm").c_str(), 0444);
        Export(folder.PathOf(typed));
        EXPECT_EQ(f->pmsg->Caption(), "Soubor PKM nelze zapsat !");
        EXPECT_EQ(folder.Contents("team.pkm"), kept);
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"party.sav", "team.pkm"}));
        ExpectImportAndExportOn();
    }
}

TEST_F(MemberExport, FolderThatDoesNotExistIsReported) {
    // The folder gone is never created, so the export cannot open the file, and nothing is made in
    // its place.
    Export(folder.PathOf("gone/team"));

    EXPECT_EQ(f->pmsg->Caption(), "Soubor PKM nelze zapsat !");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"party.sav"});
    ExpectImportAndExportOn();
}

}  // namespace
