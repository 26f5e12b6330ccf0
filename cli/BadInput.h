#pragma once
#include <string>

#include "cli/ExitStatus.h"

// What this program cannot take of what it was given, before the model ever
// sees it (a key no save has, text where a number goes, a file that is no
// JSON): one line on standard error naming the key, the value and what is
// allowed, and the exit status of its kind (a refusal, unless a file could
// not be read or written or a write was unsafe). Thrown from wherever it is
// found; nothing has been written by then. The model's own refusals
// (save::Refusal) are thrown as they are and worded by cli/RefusalText.h.
namespace cli {

struct BadInput {
    std::string key;
    std::string value;
    std::string allowed;
    ExitStatus status = ExitStatus::Refused;
};

}  // namespace cli
