#pragma once
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "ui/TControl.h"

class QLineEdit;

// A one-line edit. Its maximum length stops the user typing more; text set
// from code is kept whole, and the user can always shorten it. Text set that
// the edit shows already leaves it as it is, the user's place in it too. A
// screen reader reads its text and selection whole (see LineEditAccessible.h).
class TEdit : public TControl {
public:
    explicit TEdit(QWidget* parent);
    std::string Text() const;
    void SetText(std::string_view text);
    void SetMaxLength(int maxLength);  // 0: no limit
    int MaxLength() const { return maxLength_; }

    // Fires when the user leaves the edit (or presses Enter) after changing its text.
    TNotifyEvent OnExit;

    void ApplyHeld() override;

private:
    void ApplyText(const QString& text);

    QLineEdit* edit_;
    std::optional<QString> heldText_;
    int maxLength_ = 0;
    bool settingFromCode_ = false;
    QString textFromCode_;
};
