#pragma once
#include <QDialog>
#include <optional>
#include <vector>

#include "file/Backups.h"
#include "game/Language.h"
#include "save/SaveDocument.h"
#include "save/SaveOwner.h"

class QTableWidget;
class QPushButton;

namespace pc {

// A backup the user chose to put back, as the list shows it.
struct ChosenBackup {
    file::Backup backup;
    QString made;   // when it was made: "2026-12-13 11:41:12"
    QString holds;  // "ASH, play time 12:34:56; party: BULBASAUR 9"; empty for no save
    // Of another game than the save holds, which the user said to restore
    // all the same.
    bool anotherGame = false;
};

// A save's backups, newest first and numbered as quorvane-save backups
// numbers them, each with when it was made, what the game makes of it, as
// the model judges it, what it holds (trainer, play time, party) and what
// of that differs from the save now (save::DifferenceOf), so that two
// backups of one afternoon are told apart; the
// one chosen is what Restore answers. A backup of another game than the
// save holds is chosen only after the user says so. The backups are read
// off the window's thread.
class BackupsDialog : public QDialog {
    Q_OBJECT
public:
    // now: the save as the window holds it, which each backup is told against.
    BackupsDialog(const QString& savePath, const save::SaveDocument& now, QWidget* parent = nullptr);
    // The backup to restore, once the dialog was accepted.
    std::optional<ChosenBackup> Chosen() const;
    QTableWidget* Table() const { return table_; }
    QPushButton* RestoreButton() const { return restore_; }

private:
    void RestoreChosen();

    std::vector<file::Backup> backups_;
    std::vector<std::optional<save::OtherGame>> otherGames_;  // one a backup
    std::vector<game::Language> languages_;                   // one a backup: its names'
    std::vector<QString> holds_;                              // one a backup
    QTableWidget* table_;
    QPushButton* restore_;
};

}  // namespace pc
