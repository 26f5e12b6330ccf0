#pragma once
#include <QDialog>
#include <cstdint>
#include <optional>

#include "game/Language.h"

class QComboBox;
class QSpinBox;

namespace pc {

class NameChooser;

// Asks for what a new member needs, its species and level, and which DVs it
// gets: drawn at random, as the game draws a new Pokemon's, or the best.
// The rest is as the game makes a Pokemon it gives the player
// (save::SaveDocument::NewMember).
class NewMemberDialog : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        uint8_t species;
        uint8_t level;
        bool bestDvs;
    };
    // The new member goes to place; the species named as the games of
    // language name them.
    NewMemberDialog(const QString& place, game::Language language, QWidget* parent = nullptr);
    // The species, level and DVs chosen; none when the name typed is no species.
    std::optional<Choice> Chosen() const;

private:
    NameChooser* species_;
    QSpinBox* level_;
    QComboBox* dvs_;
};

}  // namespace pc
