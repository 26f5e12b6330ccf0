#pragma once
#include <string>

namespace file {

// The folder that holds the backups of every save the user writes:
// $XDG_DATA_HOME/quorvane/backups, or ~/.local/share/quorvane/backups when
// XDG_DATA_HOME is unset, empty or not an absolute path (the XDG rules say
// to ignore such a value). Empty when there is no home folder to go by.
// Read from the environment at each call.
std::string BackupsRoot();

}  // namespace file
