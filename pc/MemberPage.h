#pragma once
#include <array>

#include "pc/Page.h"
#include "pc/SlotChoice.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QGroupBox;
class QHBoxLayout;
class QStackedWidget;

namespace pc {

class NameChooser;

// One member, of the chosen slot in the party, a box or the Day Care: every
// field the save keeps for it, each edit one call that the game's rules
// follow (level and experience, stats, HP, PP).
class MemberPage : public Page {
    Q_OBJECT
public:
    MemberPage(Session& session, SlotChoice& choice, QWidget* parent = nullptr);
    void Refresh() override;
    // Fills the controls with member of slot, none for an empty slot.
    void Show(const save::MemberSlot& slot, const std::optional<save::Member>& member);
    // The control of a field of a member's export ("level", "nickname", "moves.2",
    // "moves.2.pp_ups").
    QWidget* FieldOf(const QString& key) const;
    // The keyboard on the page's heading, which names the slot and its member.
    void FocusHeading();
    // The chosen member trained to the most, as one step each, said when done.
    void GiveBestDvs();
    void GiveFullStatExperience();

private:
    // The page's group boxes and their fields, each made once.
    QGroupBox* WhoBox();
    QGroupBox* MovesBox();
    QGroupBox* StatsBox();
    QHBoxLayout* TrainingButtons();
    // Each field's edit of the chosen member, one undo step each.
    void ConnectWho();
    void ConnectStats();
    void ConnectMoves();

    struct MoveRow {
        NameChooser* move;
        QSpinBox* pp;
        QSpinBox* ups;
    };
    // The member shown with edit made to it, put into its slot as one step
    // named "FIELD of NICKNAME OLD → NEW".
    void EditShown(const QString& field, const QString& was, const QString& now,
                   const std::function<void(save::Member&)>& edit);
    // The member shown with edit made to it, as one step named step (its %1
    // the nickname), said once made in the words done gives for the
    // nickname; the model brings along what the game draws from it.
    void EditWhole(const QString& step, const std::function<QString(const QString&)>& done,
                   const std::function<void(save::Member&)>& edit);
    void EditNumber(QSpinBox* box, const QString& field, const std::function<uint32_t(const save::Member&)>& read,
                    const std::function<void(save::Member&, uint32_t)>& write);
    void EditName(QLineEdit* field, const QString& what, bool nickname);

    SlotChoice& choice_;
    QLabel* title_;
    QStackedWidget* shown_;
    QWidget* fields_;
    QLabel* empty_;
    NameChooser* species_;
    QLineEdit* nickname_;
    QLineEdit* otName_;
    QSpinBox* otId_;
    QSpinBox* level_;
    QSpinBox* experience_;
    std::array<QSpinBox*, 4> dvs_{};
    QLabel* hpDv_;
    std::array<QSpinBox*, 5> statExp_{};
    std::array<QLabel*, 5> formula_{};
    std::array<QSpinBox*, 5> stats_{};
    std::array<QLabel*, 5> statNote_{};
    QSpinBox* hp_;
    QComboBox* status_;
    std::array<MoveRow, 4> moves_{};
    QLabel* types_;
    QSpinBox* catchRate_;
};

}  // namespace pc
