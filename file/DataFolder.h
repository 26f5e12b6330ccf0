#pragma once
#include <string>

namespace file {

// The folder of what Quorvane keeps for the user between runs, shared by
// every front end: $XDG_DATA_HOME/quorvane, or ~/.local/share/quorvane when
// XDG_DATA_HOME is unset, empty or not an absolute path (the XDG rules say
// to ignore such a value). Empty when there is no home folder to go by.
// Read from the environment at each call.
std::string DataFolder();

}  // namespace file
