#pragma once
#include <QDialog>
#include <cstdint>
#include <optional>

#include "game/Language.h"

class QSpinBox;

namespace pc {

class NameChooser;

// Asks for what a new member needs, its species and level: the rest is as
// the game makes a Pokemon it gives the player (save::SaveDocument::NewMember).
class NewMemberDialog : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        uint8_t species;
        uint8_t level;
    };
    // The species named as the games of language name them.
    NewMemberDialog(const QString& place, game::Language language, QWidget* parent = nullptr);
    // The species and level chosen; none when the name typed is no species.
    std::optional<Choice> Chosen() const;

private:
    NameChooser* species_;
    QSpinBox* level_;
};

}  // namespace pc
