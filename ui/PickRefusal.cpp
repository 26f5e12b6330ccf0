/*
 * Checks a picked path with QFileInfo and returns the dialog's refusal text for an existing file
 * that cannot be read or written as needed, or for a new file whose folder is unwritable; empty
 * otherwise.
 */
#include "ui/PickRefusal.h"

#include <QFileInfo>

std::string PickRefusal(const std::string& path, bool reads, bool writes) {
    const QFileInfo file(QString::fromStdString(path));
    if (reads && file.exists() && !file.isReadable()) return "Soubor nelze precist. Vyber jiny.";
    if (!writes) return {};
    if (!file.exists()) {
        if (!QFileInfo(file.absolutePath()).isWritable()) return "Do teto slozky nelze zapisovat. Vyber jinou.";
        return {};
    }
    constexpr QFile::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!file.isWritable() || !(file.permissions() & kAnyWrite)) return "Soubor je jen pro cteni. Vyber jiny.";
    return {};
}
