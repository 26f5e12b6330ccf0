// The backups dialog shows what the model judges of each backup, in the
// window's words, and restores a backup of another game only once the user
// has said so.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

#include "file/BackupFolder.h"
#include "file/SaveWrite.h"
#include "pc/BackupsDialog.h"
#include "save/SaveLayout.h"
#include "support/LoadedDocument.h"
#include "support/SoundSave.h"
#include "tests/pc/QuestionAnswer.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The save of the sound save's player, written over a save of another
// player's game, then over the sound save with a box byte changed after its
// bank was stamped; and a torn backup made long before.
class BackupsDialogTest : public testing::Test {
protected:
    void SetUp() override {
        Bytes otherGame = fixture::SoundSave();
        otherGame[save::kInternational.playerId] = 0x10, otherGame[save::kInternational.playerId + 1] = 0x92;  // 4242
        fixture::SealMainData(otherGame);
        Bytes staleBank = fixture::SoundSave();
        staleBank[0x4016] ^= 0x01;
        Put(path, otherGame);
        ASSERT_EQ(file::WriteSave(path, staleBank).outcome, file::WriteOutcome::Written);
        ASSERT_EQ(file::WriteSave(path, fixture::SoundSave()).outcome, file::WriteOutcome::Written);
        Put(file::BackupFolderFor(file::ResolvedSavePath(path)) + "/2020-01-01T00-00-00.000000Z-torn.sav",
            fixture::SoundSave());
    }
    QString Cell(const pc::BackupsDialog& dialog, int row, int column) const {
        return dialog.Table()->item(row, column)->text();
    }

    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("red.sav")).toStdString();
    const save::SaveDocument now = fixture::Loaded(fixture::SoundSave());
};

TEST_F(BackupsDialogTest, EachBackupShowsWhatTheGameMakesOfItAndWhoseGameItIs) {
    pc::BackupsDialog dialog(QString::fromStdString(path), now);
    ASSERT_EQ(dialog.Table()->rowCount(), 3);
    EXPECT_EQ(Cell(dialog, 0, 2), "the game takes it (information: Checksum of boxes 1 to 6, Checksum of box 1)");
    EXPECT_TRUE(dialog.Table()->item(0, 2)->toolTip().contains("the game ignores it"));
    EXPECT_EQ(Cell(dialog, 1, 2), "the game takes it; a save of ASH (ID 4242), not of ASH (ID 4660) as the save holds");
    EXPECT_EQ(Cell(dialog, 2, 2), "torn: a write of the save did not finish");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Cell(dialog, row, 3), "ASH, play time 12:34:56; party: BULBASAUR 5") << row;
        EXPECT_EQ(Cell(dialog, row, 4), "the same player, money, coins, badges and party as now") << row;
    }
}

// Two backups written one after the other, differing only in money, each
// say their money against the save's now.
TEST(BackupsDialog, TwoBackupsThatDifferOnlyInMoneyReadDifferently) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("red.sav")).toStdString();
    auto withMoney = [](uint8_t high, uint8_t low) {
        Bytes image = fixture::SoundSave();
        image[save::kInternational.money] = 0x00;
        image[save::kInternational.money + 1] = high, image[save::kInternational.money + 2] = low;
        fixture::SealMainData(image);
        return image;
    };
    Put(path, withMoney(0x11, 0x11));
    ASSERT_EQ(file::WriteSave(path, withMoney(0x22, 0x22)).outcome, file::WriteOutcome::Written);
    ASSERT_EQ(file::WriteSave(path, fixture::SoundSave()).outcome, file::WriteOutcome::Written);
    pc::BackupsDialog dialog(QString::fromStdString(path), fixture::Loaded(fixture::SoundSave()));
    ASSERT_EQ(dialog.Table()->rowCount(), 2);
    EXPECT_EQ(dialog.Table()->item(0, 3)->text(), dialog.Table()->item(1, 3)->text());
    EXPECT_EQ(dialog.Table()->item(0, 4)->text(), "money 2222 (now 3000)");
    EXPECT_EQ(dialog.Table()->item(1, 4)->text(), "money 1111 (now 3000)");
}

TEST_F(BackupsDialogTest, ABackupOfAnotherGameIsRestoredOnlyOnceTheUserSaysSo) {
    pc::BackupsDialog dialog(QString::fromStdString(path), now);
    dialog.show();
    dialog.Table()->selectRow(1);
    {
        QuestionAnswer cancel(QMessageBox::Cancel);
        dialog.RestoreButton()->click();
        EXPECT_TRUE(cancel.asked);
        EXPECT_TRUE(cancel.said.contains("a save of ASH (ID 4242), not of ASH (ID 4660)")) << cancel.said.toStdString();
    }
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    {
        QuestionAnswer yes(QMessageBox::Yes);
        dialog.RestoreButton()->click();
        EXPECT_TRUE(yes.asked);
    }
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.Chosen().has_value());
    EXPECT_EQ(dialog.Chosen()->backup.path, file::ListBackups(path).backups[1].path);
    EXPECT_TRUE(dialog.Chosen()->anotherGame);

    // A backup of the save's own game goes without a question.
    pc::BackupsDialog own(QString::fromStdString(path), now);
    own.show();
    own.Table()->selectRow(0);
    own.RestoreButton()->click();
    EXPECT_EQ(own.result(), QDialog::Accepted);
    EXPECT_FALSE(own.Chosen()->anotherGame);
}

}  // namespace
