#pragma once
#include <QDialog>
#include <optional>

#include "save/NamesAcrossTheBorder.h"

class QLineEdit;

namespace pc {

// Asks the names of a member that comes from the Japanese games into a save
// of the others, or back: its names' bytes mean other letters there.
class MemberNamesDialog : public QDialog {
    Q_OBJECT
public:
    // Asks those of needed; the nickname offered is offered (the species'
    // name as the save's games write it).
    MemberNamesDialog(const save::NamesNeeded& needed, const QString& offered, QWidget* parent = nullptr);
    QString Nickname() const;
    QString OtName() const;

private:
    QLineEdit* nickname_ = nullptr;
    QLineEdit* otName_ = nullptr;
};

}  // namespace pc
