#pragma once
#include <QDialog>
#include <optional>
#include <vector>

#include "save/MemberSearch.h"
#include "save/SaveDocument.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class NotificationLabel;

namespace pc {

// Find…: members across the party, every box and the Day Care by species,
// nickname or OT (save/MemberSearch.h), listed as the text is typed; the
// member chosen is where the window goes when the dialog is accepted.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(const save::SaveDocument& document, QWidget* parent = nullptr);
    // The member the user went to; none when the dialog was closed.
    const std::optional<save::MemberSlot>& Chosen() const { return chosen_; }
    QLineEdit* Text() const { return text_; }
    QComboBox* By() const { return by_; }
    QListWidget* Found() const { return found_; }

private:
    void Look();
    void GoTo();

    const save::SaveDocument& document_;
    QLineEdit* text_;
    QComboBox* by_;
    NotificationLabel* count_;  // how many were found, heard as it changes
    QListWidget* found_;
    std::vector<save::MemberFound> matches_;
    std::optional<save::MemberSlot> chosen_;
};

}  // namespace pc
