#include "pc/BackupsDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeZone>
#include <QVBoxLayout>

#include "pc/SlotNames.h"
#include "save/LoadCheck.h"
#include "save/SaveDocument.h"
#include "save/SaveFindings.h"
#include "save/NameText.h"

namespace pc {

namespace {

// What a backup's bytes hold, read through a document of their own.
QStringList Holds(const file::Backup& backup) {
    const auto bytes = file::ReadBackup(backup, save::kMaxSaveSize);
    if (!bytes) return {BackupsDialog::tr("cannot be read"), QString(), QString(), QString()};
    save::SaveDocument document;
    if (!save::TakesImage(document.LoadBytes(*bytes).verdict)) return {BackupsDialog::tr("no save of these games"), QString(), QString(), QString()};
    const save::Trainer t = document.GetTrainer();
    QStringList party;
    for (const save::Member& m : document.GetParty())
        party << BackupsDialog::tr("%1 %2").arg(SpeciesText(m.record.species)).arg(m.record.level);
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(t.playTime.hours)
                             .arg(t.playTime.minutes, 2, 10, QLatin1Char('0'))
                             .arg(t.playTime.seconds, 2, 10, QLatin1Char('0'));
    const bool takes = save::GameAcceptsAsIs(save::FindingsOf(document.Bytes(), document.Layout(), document.GameEdition()));
    return {QString::fromStdString(save::NameText(t.name)), party.join(QStringLiteral(", ")), time,
            takes ? BackupsDialog::tr("yes") : BackupsDialog::tr("no: it would reject or undo something")};
}

}  // namespace

BackupsDialog::BackupsDialog(const QString& savePath, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Backups"));
    const file::BackupList list = file::ListBackups(savePath.toStdString());
    backups_ = list.backups;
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
        const QStringList holds = Holds(b);
        for (int c = 0; c < holds.size(); ++c) table_->setItem(row, c + 1, new QTableWidgetItem(holds[c]));
    }
    table_->resizeColumnsToContents();
    if (!backups_.empty()) table_->selectRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    restore_ = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    restore_->setEnabled(!backups_.empty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(intro);
    column->addWidget(table_, 1);
    column->addWidget(buttons);
    resize(720, 360);
}

std::optional<file::Backup> BackupsDialog::Chosen() const {
    const int row = table_->currentRow();
    if (row < 0 || size_t(row) >= backups_.size()) return std::nullopt;
    return backups_[size_t(row)];
}

}  // namespace pc
