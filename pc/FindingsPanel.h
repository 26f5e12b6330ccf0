#pragma once
#include <QWidget>
#include <optional>
#include <vector>

#include "pc/Session.h"
#include "save/SaveFindings.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace pc {

// What the game would reject or undo in the save as the window would write
// it, found anew after every change; activating a finding goes to its
// field, and where the model knows the game's value, Fix puts it in.
class FindingsPanel : public QWidget {
    Q_OBJECT
public:
    FindingsPanel(Session& session, QWidget* parent = nullptr);
    void Refresh();
    QListWidget* List() const { return list_; }
    // Puts the game's value into the field of the finding chosen, as one step.
    void FixChosen();

signals:
    // The save's key of the field a finding is about ("party.2", "trainer.money").
    void JumpAsked(const QString& where);
    void Said(const QString& text);

private:
    std::optional<save::Finding> Chosen() const;

    Session& session_;
    QLabel* summary_;
    QListWidget* list_;
    QPushButton* fix_;
    std::vector<save::Finding> findings_;
};

// The member as the game would make it for finding, where the model's
// finding names the value the game keeps; none for a finding without one.
std::optional<save::Member> FixedMember(const save::Finding& finding, const save::Member& member);

}  // namespace pc
