#pragma once
#include <QComboBox>

// Choosers of species, moves and items as the games name them, with
// completion as the user types; each item's data is the byte the save stores.
namespace pc {

QComboBox* SpeciesChooser(QWidget* parent = nullptr);
QComboBox* MoveChooser(QWidget* parent = nullptr);
QComboBox* ItemChooser(QWidget* parent = nullptr);
// Shows the item whose data is code; one that is not listed is added as its byte.
void ShowCode(QComboBox* box, int code);
// The code of the name typed or picked; -1 when it names nothing listed.
int CodeOfChoice(const QComboBox* box);

}  // namespace pc
