#pragma once
#include <functional>
#include <string>
#include <vector>

#include "cli/ExitStatus.h"

// A command that reads several saves alike (check, show) runs on each in
// turn, as a shell loop would: a save refused (one it cannot read, one that
// is none) is said in its own line, and the others are still run.
namespace cli {

// The first status that is not success, in the order the saves were given;
// success where each was.
ExitStatus ForEachSave(const std::vector<std::string>& savePaths,
                       const std::function<ExitStatus(const std::string& savePath)>& run);

}  // namespace cli
