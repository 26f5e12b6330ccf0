#pragma once
#include <QString>

class QWidget;

namespace pc {

// What became of a file's backups offered after the window refused to open
// it: whether one was put back into the file, and what to tell the user.
struct BackupPutBack {
    bool restored = false;
    QString said;  // empty when the user was offered nothing or chose nothing
};

// A file the window would not open (the game sees no save in it, or it is
// no save at all) may be a save a torn write or a damaged disk left so. When
// Quorvane wrote it before, its backups are offered, asked over parent, and
// the one chosen is put back into it through the model's restore, which
// keeps what the file holds now as a backup too. The files are read and
// written off the window's thread.
BackupPutBack OfferBackupsOf(const QString& path, QWidget* parent);

}  // namespace pc
