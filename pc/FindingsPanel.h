#pragma once
#include <QWidget>
#include <optional>
#include <vector>

#include "pc/MessageKind.h"
#include "pc/Session.h"
#include "save/SaveFindings.h"

class NotificationLabel;
class QListWidget;
class QPushButton;

namespace pc {

class FindingsList;

// What the game would reject or undo in the save as the window would write
// it, found anew after every change, each named by its place as the window
// names it; activating a finding goes to its place, and where the model
// knows the game's value, Fix puts it in. The summary above the list is
// announced to a screen reader when an edit changes it; the list follows
// without taking the focus (FindingsList).
class FindingsPanel : public QWidget {
    Q_OBJECT
public:
    FindingsPanel(Session& session, QWidget* parent = nullptr);
    void Refresh();
    QListWidget* List() const;
    // The line that sums the findings up.
    QString Summary() const;
    // Puts the game's value into the field of the finding chosen, as one step.
    void FixChosen();

signals:
    // The save's key of the field a finding is about ("party.2", "trainer.money").
    void JumpAsked(const QString& where);
    void Said(const QString& text, pc::Tone tone = pc::Tone::Error, pc::Lasts lasts = pc::Lasts::UntilChange);

private:
    std::optional<save::Finding> Chosen() const;
    // The fix button offered for the finding chosen, where the game's value is known.
    void UpdateFix();

    Session& session_;
    NotificationLabel* summary_;
    FindingsList* list_;
    bool opening_ = false;
    QPushButton* fix_;
    std::vector<save::Finding> findings_;
};

}  // namespace pc
