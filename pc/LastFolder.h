#pragma once
#include <QString>

// The folder the file dialogs open in: the one a file was last chosen in,
// kept in the user's settings; the home folder at first.
namespace pc {

QString LastFolder();
void RememberFolder(const QString& chosenFile);

}  // namespace pc
