#pragma once
#include <QDialog>
#include <optional>

#include "save/SaveDocument.h"

class QTreeWidget;

namespace pc {

// Every box of the save in one list: how many members each holds and of
// which species, as the games of the save's language name them. Enter, a
// double click or Open on a box opens it on the Party and boxes page.
class BoxesOverview : public QDialog {
    Q_OBJECT
public:
    BoxesOverview(const save::SaveDocument& document, int shownBox, QWidget* parent = nullptr);
    // The box chosen, counted from 0.
    std::optional<int> Chosen() const;

private:
    QTreeWidget* list_;
};

// "BULBASAUR ×3, PIKACHU": each species of members once, in the order they
// first come, with how many there are where more than one.
QString SpeciesSummary(const std::vector<save::Member>& members, game::Language language);

}  // namespace pc
