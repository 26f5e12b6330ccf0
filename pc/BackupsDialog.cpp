/*
 * Lists a save's backups in a table, one row per backup. The rows come from judgements made inside
 * WhileBusy. Each row shows its number, when the backup was made, the game's verdict, what it
 * holds and how that differs from the save now. Four vectors run parallel to the rows.
 * RestoreChosen reads them to ask before accepting a backup of another game, and Chosen reads them
 * to hand the caller the row chosen once the dialog is accepted.
 */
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
#include <bit>

#include "file/BoundedFileRead.h"
#include "pc/ButtonsInTabOrder.h"
#include "pc/LanguageMemory.h"
#include "pc/SlotNames.h"
#include "pc/FindingWording.h"
#include "pc/BackupWording.h"
#include "save/BackupJudgement.h"
#include "save/Bcd.h"
#include "save/SaveDifference.h"
#include "ui/BusyWork.h"

namespace pc {

namespace {

// Column order of the table; kColumns counts them and sizes each row's array of cell texts.
enum Column { kNumber, kMade, kGame, kHolds, kUnlikeNow, kColumns };

QString MadeText(const file::Backup& backup) {
    // The backup's time as milliseconds since the epoch, which QDateTime takes; it is read as UTC
    // and shown in the local zone.
    const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(backup.time.time_since_epoch()).count();
    const QDateTime made = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toLocalTime();
    // A fixed pattern rather than the locale's own date format, so every row has the same order
    // and width.
    return QLocale().toString(made, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Whether a backup holds a save to tell: a blank file holds only noise.
bool HoldsASave(const save::BackupJudgement& judgement) {
    // A document that did not load, or one in which no game was saved yet, gives empty Holds and
    // Unlike cells.
    return judgement.document.IsLoaded() && judgement.verdict != save::BackupVerdict::NoGameSaved;
}

// "BULBASAUR 9, PIKACHU 12", or "none".
QString PartyText(const save::SaveDocument& document) {
    const game::Language language = LanguageOf(document);
    QStringList party;
    for (const save::Member& m : document.GetParty())
        party << BackupsDialog::tr("%1 %2").arg(SpeciesText(m.record.species, language)).arg(m.record.level);
    // An empty party reads "none" rather than leaving a blank.
    return party.isEmpty() ? BackupsDialog::tr("none") : party.join(QStringLiteral(", "));
}

// "ASH, play time 12:34:56; party: BULBASAUR 9, PIKACHU 12"; empty where the
// bytes hold no save.
QString HoldsText(const save::BackupJudgement& judgement) {
    if (!HoldsASave(judgement)) return {};
    const save::Trainer trainer = judgement.document.GetTrainer();
    const save::PlayTime& t = trainer.playTime;
    // Hours are unpadded, while minutes and seconds take two digits: 3 h 4 min 5 s reads 3:04:05.
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(t.hours)
                             .arg(t.minutes, 2, 10, QLatin1Char('0'))
                             .arg(t.seconds, 2, 10, QLatin1Char('0'));
    return BackupsDialog::tr("%1, play time %2; party: %3")
        .arg(NameSlotText(trainer.name, LanguageOf(judgement.document)), time, PartyText(judgement.document));
}

// Money or coins as the save spells them.
template <size_t N>
QString BcdText(const std::array<uint8_t, N>& bytes) {
    const auto value = save::BcdValue(bytes);
    // BcdValue gives nothing when the bytes are not decimal digits, so damaged bytes are shown as
    // such rather than as a number.
    return value ? QString::number(*value) : BackupsDialog::tr("not decimal digits");
}

// What a backup holds that differs from the save now, as the model tells
// it: "money 1111 (now 2222); SPARKY level 12 (now 14)"; empty where it
// holds no save.
QString UnlikeNowText(const save::BackupJudgement& judgement, const save::SaveDocument& now) {
    // Nothing to compare without a save on both sides, so the cell stays empty.
    if (!HoldsASave(judgement) || !now.IsLoaded()) return {};
    const save::SaveDocument& held = judgement.document;
    // DifferenceOf flags which parts differ; each flag that is set adds one part below, in this
    // order.
    const save::SaveDifference difference = save::DifferenceOf(held, now);
    if (!difference.Any()) return BackupsDialog::tr("the same player, money, coins, badges and party as now");
    const save::Trainer a = held.GetTrainer(), b = now.GetTrainer();
    const game::Language heldLanguage = LanguageOf(held), nowLanguage = LanguageOf(now);
    QStringList parts;
    if (difference.name)
        parts << BackupsDialog::tr("player %1 (now %2)")
                     .arg(NameSlotText(a.name, heldLanguage), NameSlotText(b.name, nowLanguage));
    if (difference.money) parts << BackupsDialog::tr("money %1 (now %2)").arg(BcdText(a.money), BcdText(b.money));
    if (difference.coins) parts << BackupsDialog::tr("coins %1 (now %2)").arg(BcdText(a.coins), BcdText(b.coins));
    // Badges are told by count, the set bits of each value: one with bits 0 and 2 set counts 2.
    if (difference.badges)
        parts << BackupsDialog::tr("%n badge(s) (now %1)", nullptr, std::popcount(a.badges)).arg(std::popcount(b.badges));
    if (difference.party) parts << BackupsDialog::tr("party %1 (now %2)").arg(PartyText(held), PartyText(now));
    const std::vector<save::Member> partyHeld = held.GetParty(), partyNow = now.GetParty();
    // Each level difference names the held member; the slot indexes both parties, so each slot
    // listed is expected in both.
    for (const uint8_t slot : difference.levels)
        parts << BackupsDialog::tr("%1 level %2 (now %3)")
                     .arg(NicknameText(partyHeld[slot], heldLanguage))
                     .arg(partyHeld[slot].record.level)
                     .arg(partyNow[slot].record.level);
    return parts.join(QStringLiteral("; "));
}

// What the game ignores or undoes in a backup it takes, one finding a line.
QString FindingsText(const save::BackupJudgement& judgement) {
    QStringList findings;
    // Each finding is worded with its place and in the backup's language.
    for (const save::Finding& f : judgement.findings)
        findings << FindingText(f, WhereText(f.where, judgement.document), LanguageOf(judgement.document));
    return findings.join(QLatin1Char('\n'));
}

// The listing and one judgement per backup, built together inside the busy call and handed back as
// one value.
struct Listed {
    file::BackupList list;
    std::vector<save::BackupJudgement> judgements;
};

}  // namespace

BackupsDialog::BackupsDialog(const QString& savePath, const save::SaveDocument& now, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Backups"));
    // Twenty backups on a slow disk are twenty slow reads.
    Listed listed = WhileBusy([&] {
        Listed l{file::ListBackups(savePath.toStdString()), {}};
        // Whose game the save holds now, to tell a backup of another one.
        const file::FileReadResult now = file::ReadBoundedFile(savePath.toStdString(), 0, save::kMostSaveSize);
        const std::span<const uint8_t> saveNow =
            now.status == file::FileReadStatus::Ok ? std::span<const uint8_t>(now.bytes) : std::span<const uint8_t>();
        // Judgements are pushed in listing order, so judgements[i] belongs to backups[i].
        for (const file::Backup& b : l.list.backups) l.judgements.push_back(save::JudgeBackup(b, saveNow));
        return l;
    });
    // The dialog keeps its own copy of the list, and row r of the table is backups_[r].
    backups_ = listed.list.backups;
    // Each backup's names read as the user said the save's are.
    for (save::BackupJudgement& judgement : listed.judgements)
        if (judgement.document.IsLoaded()) TakeRememberedLanguage(judgement.document);
    // Three cases: the listing failed, there are no backups, or the usual list with its order and
    // what Restore does.
    auto* intro = new QLabel(listed.list.error ? tr("The backups of this save cannot be read.")
                             : backups_.empty()
                                 ? tr("No backups of this save yet: one is kept before every write.")
                                 : tr("The save as it was before each write, newest first. Restoring one writes it "
                                      "into the save, after a backup of what the save holds now."));
    intro->setWordWrap(true);
    // One row per backup, sized before filling so that setItem can place each cell.
    table_ = new QTableWidget(int(backups_.size()), kColumns);
    table_->setHorizontalHeaderLabels({tr("No."), tr("Made"), tr("The game"), tr("Holds"), tr("Unlike the save now")});
    // Only the last column stretches; the others take their content's width once the table is
    // filled.
    table_->horizontalHeader()->setSectionResizeMode(kUnlikeNow, QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons instead of walking its cells.
    table_->setTabKeyNavigation(false);
    table_->setAccessibleName(tr("Backups"));
    for (int row = 0; row < int(backups_.size()); ++row) {
        const file::Backup& b = backups_[size_t(row)];
        const save::BackupJudgement& judgement = listed.judgements[size_t(row)];
        // These three vectors grow by one entry per row, in step with backups_, for RestoreChosen
        // and Chosen.
        otherGames_.push_back(judgement.otherGame);
        languages_.push_back(LanguageOf(judgement.document));
        holds_.push_back(HoldsText(judgement));
        // Rows are numbered from 1, so the first row, the newest, is No. 1.
        const QString cells[kColumns] = {QString::number(row + 1), MadeText(b), BackupVerdictText(judgement), holds_.back(),
                                         UnlikeNowText(judgement, now)};
        for (int column = 0; column < kColumns; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            // Every cell's tooltip names the backup's file, so any cell tells which file its row
            // is.
            cell->setToolTip(QString::fromStdString(b.name));
            table_->setItem(row, column, cell);
        }
        // What the game ignores or undoes, spelt out when pointed at, and
        // heard as well as seen: a screen reader reads the description.
        const QString findings = FindingsText(judgement);
        // The verdict cell's tooltip becomes the findings instead, where there are any.
        if (!findings.isEmpty()) table_->item(row, kGame)->setToolTip(findings);
        table_->item(row, kGame)->setData(Qt::AccessibleDescriptionRole, findings);
    }
    table_->resizeColumnsToContents();
    // The newest row starts selected, so Restore acts on it at once.
    if (!backups_.empty()) table_->selectRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    // Restore takes the accept role, so accepted goes to RestoreChosen rather than straight to
    // accept.
    restore_ = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    // There is nothing to restore when there are no backups.
    restore_->setEnabled(!backups_.empty());
    connect(buttons, &QDialogButtonBox::accepted, this, &BackupsDialog::RestoreChosen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(intro);
    column->addWidget(table_, 1);
    column->addWidget(buttons);
    TabThroughButtonsInTheirOrder(buttons);
    resize(760, 360);
}

void BackupsDialog::RestoreChosen() {
    const int row = table_->currentRow();
    // currentRow is -1 with no selection, and the bounds check keeps any row outside the vectors
    // from indexing them.
    if (row >= 0 && size_t(row) < otherGames_.size() && otherGames_[size_t(row)]) {
        // Asked only for a backup judged to be of another game; Cancel is the default, so Enter
        // declines.
        const auto answer = QMessageBox::question(
            this, tr("A save of another game"),
            tr("This backup is %1. Restoring it puts that game in place of the one the save holds now, which is "
               "kept as a backup. Restore it all the same?")
                .arg(OtherGameText(*otherGames_[size_t(row)], languages_[size_t(row)])),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes) return;
    }
    // Reached for any other backup, or after Yes.
    accept();
}

std::optional<ChosenBackup> BackupsDialog::Chosen() const {
    const int row = table_->currentRow();
    // No row chosen gives nothing, so a caller checks for that before restoring.
    if (row < 0 || size_t(row) >= backups_.size()) return std::nullopt;
    const size_t at = size_t(row);
    // anotherGame is true just when the row is of another game, which RestoreChosen had the user
    // confirm before accepting.
    return ChosenBackup{backups_[at], MadeText(backups_[at]), holds_[at], otherGames_[at].has_value()};
}

}  // namespace pc
