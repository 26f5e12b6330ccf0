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
#include "save/NameText.h"
#include "ui/BusyWork.h"

namespace pc {

namespace {

enum Column { kNumber, kMade, kGame, kHolds, kColumns };

QString MadeText(const file::Backup& backup) {
    const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(backup.time.time_since_epoch()).count();
    const QDateTime made = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toLocalTime();
    return QLocale().toString(made, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Whether the game takes the backup, or why not.
QString GameText(const save::BackupContents& c) {
    switch (c.read) {
        case save::BackupContents::Read::Unreadable: return BackupsDialog::tr("cannot be read");
        case save::BackupContents::Read::NoSave: return BackupsDialog::tr("no save of these games");
        case save::BackupContents::Read::Save: break;
    }
    if (c.torn) return BackupsDialog::tr("torn: a write of the save did not finish");
    if (c.rejectedAt.empty()) return BackupsDialog::tr("the game takes it");
    QStringList where;
    for (const std::string& w : c.rejectedAt) where << QString::fromStdString(w);
    return BackupsDialog::tr("the game would reject or undo: %1").arg(where.join(QStringLiteral(", ")));
}

// "ASH, play time 12:34:56; party: BULBASAUR 9, PIKACHU 12".
QString HoldsText(const save::BackupContents& c) {
    if (c.read != save::BackupContents::Read::Save) return {};
    const save::PlayTime& t = c.trainer.playTime;
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(t.hours)
                             .arg(t.minutes, 2, 10, QLatin1Char('0'))
                             .arg(t.seconds, 2, 10, QLatin1Char('0'));
    QStringList party;
    for (const save::Member& m : c.party)
        party << BackupsDialog::tr("%1 %2").arg(SpeciesText(m.record.species)).arg(m.record.level);
    return BackupsDialog::tr("%1, play time %2; party: %3")
        .arg(QString::fromStdString(save::NameText(c.trainer.name)), time,
             party.isEmpty() ? BackupsDialog::tr("none") : party.join(QStringLiteral(", ")));
}

struct Listed {
    file::BackupList list;
    std::vector<save::BackupContents> contents;
};

}  // namespace

BackupsDialog::BackupsDialog(const QString& savePath, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Backups"));
    // Twenty backups on a slow disk are twenty slow reads.
    const Listed listed = WhileBusy([&] {
        Listed l{file::ListBackups(savePath.toStdString()), {}};
        for (const file::Backup& b : l.list.backups) l.contents.push_back(save::ContentsOfBackup(b));
        return l;
    });
    backups_ = listed.list.backups;
    contents_ = listed.contents;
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
        const save::BackupContents& c = contents_[size_t(row)];
        const QString cells[kColumns] = {QString::number(row + 1), MadeText(b), GameText(c), HoldsText(c)};
        for (int column = 0; column < kColumns; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            cell->setToolTip(QString::fromStdString(b.name));
            table_->setItem(row, column, cell);
        }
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
    resize(760, 360);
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
    return row < 0 || size_t(row) >= contents_.size() ? QString() : HoldsText(contents_[size_t(row)]);
}

}  // namespace pc
