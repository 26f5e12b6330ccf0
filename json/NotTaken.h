#pragma once
#include <string>
#include <variant>

#include "save/EditFollowUp.h"

// A value an edit document gave that the save does not keep as given.
namespace savejson {

// Stats given with a member put into a box or the Day Care, which keeps none:
// the key of the stats and what was given for them.
struct StatsNotKept {
    std::string key;
    std::string given;
};

// A value the game's rule put otherwise (save/EditFollowUp.h), or stats
// not kept.
using NotTaken = std::variant<save::Overruled, StatsNotKept>;

}  // namespace savejson
