#pragma once
#include <QDialog>
#include <optional>
#include <vector>

#include "file/Backups.h"
#include "save/SaveOwner.h"

class QTableWidget;
class QPushButton;

namespace pc {

// A save's backups, newest first, each with when it was made and what it
// holds (trainer, party, play time, what the game makes of it, as the model
// judges it); the one chosen is what Restore answers. A backup of another
// game than the save holds is chosen only after the user says so.
class BackupsDialog : public QDialog {
    Q_OBJECT
public:
    BackupsDialog(const QString& savePath, QWidget* parent = nullptr);
    // The backup to restore, once the dialog was accepted.
    std::optional<file::Backup> Chosen() const;
    QTableWidget* Table() const { return table_; }
    QPushButton* RestoreButton() const { return restore_; }

private:
    void RestoreChosen();

    std::vector<file::Backup> backups_;
    std::vector<std::optional<save::OtherGame>> otherGames_;  // one a backup
    QTableWidget* table_;
    QPushButton* restore_;
};

}  // namespace pc
