/*
 * Runs an open or save file dialog, or a substituted answerer where one is installed, and keeps
 * the accepted path as the dialog's file name. Execute tries the process-wide answerer first and
 * falls back to AskUser. AskUser builds a Qt dialog, not the native one, from the filter, the
 * initial folder and any earlier file name. It then loops until the user cancels or picks a path
 * PickRefusal does not refuse, warning over the dialog at each refusal. A cancelled or refused run
 * leaves fileName_ as it was.
 */
#include "ui/TFileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/FocusReturn.h"
#include "ui/LineEditAccessible.h"
#include "ui/PickRefusal.h"

namespace {

// One answerer shared by every dialog in the process; while it is empty, each dialog asks the
// user.
TFileDialog::Answerer& CurrentAnswerer() {
    static TFileDialog::Answerer answerer;
    return answerer;
}

// "description|pattern" as Qt writes a name filter.
QString QtNameFilter(const std::string& filter) {
    QString text = QString::fromStdString(filter);
    qsizetype bar = text.indexOf('|');
    if (bar < 0) return text;
    // For example "Saves|*.sav" becomes "Saves (*.sav)"; text with no bar passes as it is.
    return text.left(bar) + " (" + text.mid(bar + 1) + ")";
}

}  // namespace

void TFileDialog::UseAnswerer(Answerer answerer) { CurrentAnswerer() = std::move(answerer); }

bool TFileDialog::Execute() {
    // An installed answerer replaces the dialog entirely, and its empty answer counts as a cancel.
    std::optional<std::string> picked = CurrentAnswerer() ? CurrentAnswerer()(*this) : AskUser();
    if (!picked) return false;
    fileName_ = *picked;
    return true;
}

std::optional<std::string> TFileDialog::AskUser() const {
    InstallLineEditAccessible();
    // Made before the dialog, so it ends after the dialog has gone.
    const FocusReturn focusBack;
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(IsSaveDialog() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(IsSaveDialog() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QtNameFilter(filter_));
    dialog.setDirectory(QString::fromStdString(initialDir_));
    // Only the file's own name is preselected; the folder comes from initialDir_ above.
    if (!fileName_.empty()) dialog.selectFile(QFileInfo(QString::fromStdString(fileName_)).fileName());
    // Whether ofNoReadOnlyReturn is among the options is handed to PickRefusal as its third
    // argument.
    const bool writes = options_.count(TOpenOption::ofNoReadOnlyReturn) != 0;
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        std::string path = dialog.selectedFiles().first().toStdString();
        std::string refusal = PickRefusal(path, !IsSaveDialog(), writes);
        if (refusal.empty()) return path;
        // After the warning the same dialog runs again, so the user's folder and filter stay as
        // they were.
        QMessageBox::warning(&dialog, dialog.windowTitle(),
                             QFileInfo(QString::fromStdString(path)).fileName() + "\n" + QString::fromStdString(refusal));
    }
}
