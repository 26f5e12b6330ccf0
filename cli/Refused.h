#pragma once
#include <string>

#include "save/Refusal.h"

// A refusal as this program says it: one line on standard error naming the
// key, the value given and what is allowed, and exit status 1. Thrown from
// wherever the refusal is found; nothing has been written by then.
namespace cli {

struct Refused {
    std::string key;
    std::string value;
    std::string allowed;
};

// The model's refusal of the value given as valueGiven (its own value when
// it names one).
Refused FromModel(const save::Refusal& refusal, const std::string& valueGiven = {});

// "quorvane-save: party.2.level=101 refused: allowed 1 to 100"
std::string RefusalLine(const Refused& refused);

}  // namespace cli
