#include "pc/RefusedFileBackups.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "file/Backups.h"
#include "pc/BackupWording.h"
#include "pc/BackupsDialog.h"
#include "pc/WriteWording.h"
#include "save/SaveDocument.h"
#include "ui/BusyWork.h"

namespace pc {

namespace {

struct RestoreWords {
    Q_DECLARE_TR_FUNCTIONS(pc::RefusedFileBackups)
};

}  // namespace

BackupPutBack OfferBackupsOf(const QString& path, QWidget* parent) {
    const file::BackupList list = WhileBusy([&] { return file::ListBackups(path.toStdString()); });
    if (list.backups.empty()) return {};
    const QString name = QFileInfo(path).fileName();
    QMessageBox question(QMessageBox::Question, RestoreWords::tr("Backups of %1").arg(name),
                         RestoreWords::tr("Quorvane keeps %n backup(s) of %1 from its earlier writes. Show them, to put one back "
                                   "into the file?",
                                   nullptr, int(list.backups.size()))
                             .arg(name),
                         QMessageBox::Close, parent);
    QPushButton* show = question.addButton(RestoreWords::tr("&Show the backups"), QMessageBox::AcceptRole);
    question.setDefaultButton(show);
    question.exec();
    if (question.clickedButton() != show) return {};

    BackupsDialog dialog(path, save::SaveDocument(), parent);
    if (dialog.exec() != QDialog::Accepted) return {};
    const auto chosen = dialog.Chosen();
    if (!chosen) return {};
    const auto bytes = WhileBusy([&] { return file::ReadBackup(*chosen, save::kMaxSaveSize); });
    if (!bytes) return {false, RestoreWords::tr("The backup cannot be read.")};
    save::SaveDocument restoring;
    const save::WriteResult result = WhileBusy([&] { return restoring.RestoreBackup(path.toStdString(), *bytes); });
    if (result.refusal != save::WriteRefusal::None) return {false, WriteRefusalText(result.refusal)};
    if (result.disk.outcome != file::WriteOutcome::Written) return {false, WriteOutcomeText(result.disk)};
    const QString made = dialog.ChosenMade(), holds = dialog.ChosenHolds();
    const QString what = RestoredText(name, made, holds);
    return {true, result.disk.backup.empty() ? what
                                             : RestoreWords::tr("%1 What the file held before is kept as a backup too.").arg(what)};
}

}  // namespace pc
