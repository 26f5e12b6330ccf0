#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace file {

// The name of the copy of the new bytes that a write keeps beside the file
// called name, in a folder whose names may be nameMax bytes long. The same
// name always gets the same copy name, so a copy that a killed write left
// behind is found and replaced by the next write of that file.
//
// A short name keeps all of it (".red.sav.quorvane-new"), so a user who finds
// the copy sees whose it is. A name too long for that keeps as much of its
// beginning as fits, followed by a hash of the whole name: two long names
// that begin alike still get copies of their own.
std::string WriteCopyName(std::string_view name, size_t nameMax);

}  // namespace file
