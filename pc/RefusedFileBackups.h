#pragma once
#include <QString>
#include <optional>

#include "pc/BackupsDialog.h"

class QWidget;

namespace pc {

// A file the window would not open (the game sees no save in it, or it is
// no save at all) may be a save a torn write or a damaged disk left so. When
// Quorvane wrote it before, its backups are offered, asked over parent; the
// one the user chooses to put back into it is answered, for the window's
// restore (Session::RestoreBackup). The list is read off the window's
// thread.
std::optional<ChosenBackup> OfferBackupsOf(const QString& path, QWidget* parent);

}  // namespace pc
