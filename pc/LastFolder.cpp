/*
 * Stores the folder of the last chosen file under one settings key and reads it back for the file
 * dialogs.
 */
#include "pc/LastFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace pc {

namespace {
constexpr const char* kKey = "files/lastFolder";
}

QString LastFolder() {
    const QString folder = QSettings().value(kKey).toString();
    // An empty or vanished folder falls back to home.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RememberFolder(const QString& chosenFile) {
    QSettings().setValue(kKey, QFileInfo(chosenFile).absolutePath());
}

}  // namespace pc
