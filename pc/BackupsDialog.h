#pragma once
#include <QDialog>
#include <optional>
#include <vector>

#include "file/Backups.h"

class QTableWidget;
class QPushButton;

namespace pc {

// A save's backups, newest first, each with when it was made and what it
// holds (trainer, party, play time, whether the game takes it); the one
// chosen is what Restore answers.
class BackupsDialog : public QDialog {
    Q_OBJECT
public:
    BackupsDialog(const QString& savePath, QWidget* parent = nullptr);
    // The backup to restore, once the dialog was accepted.
    std::optional<file::Backup> Chosen() const;
    QTableWidget* Table() const { return table_; }

private:
    std::vector<file::Backup> backups_;
    QTableWidget* table_;
    QPushButton* restore_;
};

}  // namespace pc
