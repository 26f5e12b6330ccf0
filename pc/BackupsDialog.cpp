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
#include "pc/LanguageMemory.h"
#include "pc/SlotNames.h"
#include "pc/Wording.h"
#include "save/BackupJudgement.h"
#include "ui/BusyWork.h"

namespace pc {

namespace {

enum Column { kNumber, kMade, kGame, kHolds, kColumns };

QString MadeText(const file::Backup& backup) {
    const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(backup.time.time_since_epoch()).count();
    const QDateTime made = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toLocalTime();
    return QLocale().toString(made, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// "ASH, play time 12:34:56; party: BULBASAUR 9, PIKACHU 12"; empty where the
// bytes hold no save, and for a blank file, which holds only noise.
QString HoldsText(const save::BackupJudgement& judgement) {
    if (!judgement.document.IsLoaded() || judgement.verdict == save::BackupVerdict::NoGameSaved) return {};
    const save::Trainer trainer = judgement.document.GetTrainer();
    const save::PlayTime& t = trainer.playTime;
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(t.hours)
                             .arg(t.minutes, 2, 10, QLatin1Char('0'))
                             .arg(t.seconds, 2, 10, QLatin1Char('0'));
    const game::Language language = LanguageOf(judgement.document);
    QStringList party;
    for (const save::Member& m : judgement.document.GetParty())
        party << BackupsDialog::tr("%1 %2").arg(SpeciesText(m.record.species, language)).arg(m.record.level);
    return BackupsDialog::tr("%1, play time %2; party: %3")
        .arg(NameSlotText(trainer.name, language), time,
             party.isEmpty() ? BackupsDialog::tr("none") : party.join(QStringLiteral(", ")));
}

// What the game ignores or undoes in a backup it takes, one finding a line.
QString FindingsText(const save::BackupJudgement& judgement) {
    QStringList findings;
    for (const save::Finding& f : judgement.findings)
        findings << FindingText(f, WhereText(f.where, judgement.document), LanguageOf(judgement.document));
    return findings.join(QLatin1Char('\n'));
}

struct Listed {
    file::BackupList list;
    std::vector<save::BackupJudgement> judgements;
};

}  // namespace

BackupsDialog::BackupsDialog(const QString& savePath, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Backups"));
    // Twenty backups on a slow disk are twenty slow reads.
    Listed listed = WhileBusy([&] {
        Listed l{file::ListBackups(savePath.toStdString()), {}};
        // Whose game the save holds now, to tell a backup of another one.
        const file::FileReadResult now = file::ReadBoundedFile(savePath.toStdString(), 0, save::kMaxSaveSize);
        const std::span<const uint8_t> saveNow =
            now.status == file::FileReadStatus::Ok ? std::span<const uint8_t>(now.bytes) : std::span<const uint8_t>();
        for (const file::Backup& b : l.list.backups) l.judgements.push_back(save::JudgeBackup(b, saveNow));
        return l;
    });
    backups_ = listed.list.backups;
    // Each backup's names read as the user said the save's are.
    for (save::BackupJudgement& judgement : listed.judgements)
        if (judgement.document.IsLoaded()) TakeRememberedLanguage(judgement.document);
    auto* intro = new QLabel(listed.list.error ? tr("The backups of this save cannot be read.")
                             : backups_.empty()
                                 ? tr("No backups of this save yet: one is kept before every write.")
                                 : tr("The save as it was before each write, newest first. Restoring one writes it "
                                      "into the save, after a backup of what the save holds now."));
    intro->setWordWrap(true);
    table_ = new QTableWidget(int(backups_.size()), kColumns);
    table_->setHorizontalHeaderLabels({tr("No."), tr("Made"), tr("The game"), tr("Holds")});
    table_->horizontalHeader()->setSectionResizeMode(kHolds, QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->setAccessibleName(tr("Backups"));
    for (int row = 0; row < int(backups_.size()); ++row) {
        const file::Backup& b = backups_[size_t(row)];
        const save::BackupJudgement& judgement = listed.judgements[size_t(row)];
        otherGames_.push_back(judgement.otherGame);
        languages_.push_back(LanguageOf(judgement.document));
        holds_.push_back(HoldsText(judgement));
        const QString cells[kColumns] = {QString::number(row + 1), MadeText(b), BackupVerdictText(judgement), holds_.back()};
        for (int column = 0; column < kColumns; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            cell->setToolTip(QString::fromStdString(b.name));
            table_->setItem(row, column, cell);
        }
        // What the game ignores or undoes, spelt out when pointed at, and
        // heard as well as seen: a screen reader reads the description.
        const QString findings = FindingsText(judgement);
        if (!findings.isEmpty()) table_->item(row, kGame)->setToolTip(findings);
        table_->item(row, kGame)->setData(Qt::AccessibleDescriptionRole, findings);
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
    resize(760, 360);
}

void BackupsDialog::RestoreChosen() {
    const int row = table_->currentRow();
    if (row >= 0 && size_t(row) < otherGames_.size() && otherGames_[size_t(row)]) {
        const auto answer = QMessageBox::question(
            this, tr("A save of another game"),
            tr("This backup is %1. Restoring it puts that game in place of the one the save holds now, which is "
               "kept as a backup. Restore it all the same?")
                .arg(OtherGameText(*otherGames_[size_t(row)], languages_[size_t(row)])),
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

QString BackupsDialog::ChosenMade() const {
    const int row = table_->currentRow();
    return row < 0 || size_t(row) >= backups_.size() ? QString() : MadeText(backups_[size_t(row)]);
}

QString BackupsDialog::ChosenHolds() const {
    const int row = table_->currentRow();
    return row < 0 || size_t(row) >= holds_.size() ? QString() : holds_[size_t(row)];
}

}  // namespace pc
