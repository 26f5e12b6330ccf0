#pragma once
#include <array>

#include "pc/Page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QGroupBox;
class QLabel;

namespace pc {

// The player: name, ID, money, coins, badges, rival, options, play time,
// and on Yellow Pikachu's happiness and mood.
class TrainerPage : public Page {
    Q_OBJECT
public:
    explicit TrainerPage(Session& session, QWidget* parent = nullptr);
    void Refresh() override;
    // The control that shows a field of the save's export ("trainer.money").
    QWidget* FieldOf(const QString& key) const;

private:
    // The page's group boxes and their fields, each made once.
    QGroupBox* PlayerBox();
    QGroupBox* PlayTimeBox();
    QGroupBox* BadgesBox();
    QGroupBox* OptionsBox();
    QGroupBox* PikachuBox();
    // Each field's edit, one undo step each.
    void ConnectPlayer();
    void ConnectOptions();
    void ConnectPlayTime();
    void ConnectPikachu();
    // What the game does with the Pikachu's happiness at happiness, and
    // which party member it keeps it for.
    QString HappinessText(uint8_t happiness) const;
    // The trainer with edit made, as one step; a new name or ID takes along
    // the trainer's own members unless the user unticked them.
    void ChangeTrainer(const QString& name, const std::function<void(save::Trainer&)>& edit);
    void ChangeName(QLineEdit* field, bool rival);

    QLineEdit* name_;
    QSpinBox* id_;
    QSpinBox* money_;
    QSpinBox* coins_;
    std::array<QCheckBox*, 8> badges_{};
    QCheckBox* carry_;
    QLabel* carried_;
    QLineEdit* rival_;
    QComboBox* textSpeed_;
    QComboBox* animation_;
    QComboBox* style_;
    QComboBox* sound_;
    QLabel* soundLabel_;
    QSpinBox* hours_;
    QSpinBox* minutes_;
    QSpinBox* seconds_;
    QCheckBox* clockStopped_;
    QGroupBox* pikachu_;
    QSpinBox* happiness_;
    QSpinBox* mood_;
    QLabel* happinessNote_;
};

}  // namespace pc
