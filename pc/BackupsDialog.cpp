#include "pc/BackupsDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeZone>
#include <QVBoxLayout>

#include "file/BoundedFileRead.h"
#include "pc/SlotNames.h"
#include "pc/Wording.h"
#include "save/BackupJudgement.h"
#include "save/NameText.h"

namespace pc {

namespace {

// The backup's row: trainer, party, play time, what the game makes of it;
// what the game ignores or undoes spelt out when pointed at.
struct Row {
    QStringList cells;
    QString findings;
};

Row RowOf(const save::BackupJudgement& judgement) {
    Row row{{QString(), QString(), QString(), BackupVerdictText(judgement)}, QString()};
    QStringList findings;
    for (const save::Finding& f : judgement.findings) findings << FindingText(f, WhereText(f.where, judgement.document));
    row.findings = findings.join(QLatin1Char('\n'));
    // A blank file holds no trainer, no play time and no party: only noise.
    if (!judgement.document.IsLoaded() || judgement.verdict == save::BackupVerdict::NoGameSaved) return row;
    const save::SaveDocument& document = judgement.document;
    const save::Trainer t = document.GetTrainer();
    QStringList party;
    for (const save::Member& m : document.GetParty())
        party << BackupsDialog::tr("%1 %2").arg(SpeciesText(m.record.species)).arg(m.record.level);
    row.cells[0] = QString::fromStdString(save::NameText(t.name));
    row.cells[1] = party.join(QStringLiteral(", "));
    row.cells[2] = QStringLiteral("%1:%2:%3")
                       .arg(t.playTime.hours)
                       .arg(t.playTime.minutes, 2, 10, QLatin1Char('0'))
                       .arg(t.playTime.seconds, 2, 10, QLatin1Char('0'));
    return row;
}

}  // namespace

BackupsDialog::BackupsDialog(const QString& savePath, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Backups"));
    const file::BackupList list = file::ListBackups(savePath.toStdString());
    backups_ = list.backups;
    // Whose game the save holds now, to tell a backup of another one.
    const file::FileReadResult now = file::ReadBoundedFile(savePath.toStdString(), 0, save::kMaxSaveSize);
    const std::span<const uint8_t> saveNow =
        now.status == file::FileReadStatus::Ok ? std::span<const uint8_t>(now.bytes) : std::span<const uint8_t>();
    auto* intro = new QLabel(list.error ? tr("The backups of this save cannot be read.")
                             : backups_.empty()
                                 ? tr("No backups of this save yet: one is kept before every write.")
                                 : tr("The save as it was before each write, newest first. Restoring one writes it "
                                      "into the save, after a backup of what the save holds now."));
    intro->setWordWrap(true);
    table_ = new QTableWidget(int(backups_.size()), 5);
    table_->setHorizontalHeaderLabels({tr("Made"), tr("Trainer"), tr("Party"), tr("Play time"), tr("Game takes it")});
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->setAccessibleName(tr("Backups"));
    for (int row = 0; row < int(backups_.size()); ++row) {
        const file::Backup& b = backups_[size_t(row)];
        const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(b.time.time_since_epoch()).count();
        const QDateTime made = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toLocalTime();
        table_->setItem(row, 0, new QTableWidgetItem(QLocale().toString(made, QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        const save::BackupJudgement judgement = save::JudgeBackup(b, saveNow);
        otherGames_.push_back(judgement.otherGame);
        const Row cells = RowOf(judgement);
        for (int c = 0; c < cells.cells.size(); ++c) table_->setItem(row, c + 1, new QTableWidgetItem(cells.cells[c]));
        // Heard as well as seen: a screen reader reads the description.
        table_->item(row, 4)->setToolTip(cells.findings);
        table_->item(row, 4)->setData(Qt::AccessibleDescriptionRole, cells.findings);
    }
    table_->resizeColumnsToContents();
    if (!backups_.empty()) table_->selectRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    restore_ = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    restore_->setEnabled(!backups_.empty());
    connect(buttons, &QDialogButtonBox::accepted, this, &BackupsDialog::RestoreChosen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(intro);
    column->addWidget(table_, 1);
    column->addWidget(buttons);
    resize(720, 360);
}

void BackupsDialog::RestoreChosen() {
    const int row = table_->currentRow();
    if (row >= 0 && size_t(row) < otherGames_.size() && otherGames_[size_t(row)]) {
        const auto answer = QMessageBox::question(
            this, tr("A save of another game"),
            tr("This backup is %1. Restoring it puts that game in place of the one the save holds now, which is "
               "kept as a backup. Restore it all the same?")
                .arg(OtherGameText(*otherGames_[size_t(row)])),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes) return;
    }
    accept();
}

std::optional<file::Backup> BackupsDialog::Chosen() const {
    const int row = table_->currentRow();
    if (row < 0 || size_t(row) >= backups_.size()) return std::nullopt;
    return backups_[size_t(row)];
}

}  // namespace pc
