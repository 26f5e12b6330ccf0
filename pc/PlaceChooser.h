#pragma once
#include <QStringList>
#include <optional>

class QWidget;

namespace pc {

// Asks which of places to go to, in a dialog whose chooser a screen reader
// follows as the arrows change it; the index of the place chosen, none
// when the user cancels. The chooser opens on first and is named as label
// reads, label's & marking its key.
std::optional<int> ChoosePlace(QWidget* parent, const QString& title, const QString& label, const QStringList& places,
                               int first);

}  // namespace pc
