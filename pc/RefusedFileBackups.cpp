/*
 * Lists the backups of a file the window refused to open, off the window's thread, then asks over
 * parent whether to show them. If the user agrees, it opens BackupsDialog and answers the backup
 * chosen there. No backups, closing the question, or leaving the dialog without accepting all
 * answer nothing.
 */
#include "pc/RefusedFileBackups.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "file/Backups.h"
#include "save/SaveDocument.h"
#include "ui/BusyWork.h"

namespace pc {

namespace {

// A free function has no class to translate in, so this gives tr() the pc::RefusedFileBackups
// context for its strings.
struct RestoreWords {
    Q_DECLARE_TR_FUNCTIONS(pc::RefusedFileBackups)
};

}  // namespace

std::optional<ChosenBackup> OfferBackupsOf(const QString& path, QWidget* parent) {
    const file::BackupList list = WhileBusy([&] { return file::ListBackups(path.toStdString()); });
    if (list.backups.empty()) return std::nullopt;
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
    if (question.clickedButton() != show) return std::nullopt;

    // The dialog is given a new, unloaded document, since no save of this file is open in the
    // window.
    BackupsDialog dialog(path, save::SaveDocument(), parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

}  // namespace pc
