#pragma once
#include <string>

#include "cli/BadInput.h"
#include "save/Refusal.h"

// Refusals as this program says them, each one line:
// "quorvane-save: party.2.level=101 refused: allowed 1 to 100"
namespace cli {

std::string RefusalLine(const BadInput& refused);
std::string RefusalLine(const save::Refusal& refused);

// What the refused field allows, in words.
std::string AllowedText(const save::Refusal& refused);

}  // namespace cli
