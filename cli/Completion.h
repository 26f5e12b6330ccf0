#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/Language.h"

// What the bash completion offers within a save, asked of the program
// itself (quorvane-save --complete, see CommandLine.cpp), as git's
// completion asks git: the keys set takes, with the slots the save has in
// its own layout (party.1 to the one after its last member, boxes.8.30 only
// in a Japanese save), and after KEY= the names of species, moves, types
// and badges, and after bag. the items, in the save's language.
namespace cli {

// The save's words begun by typed for set's KEY or KEY=VALUE; none where
// the save cannot be read.
std::vector<std::string> KeysCompleted(const std::string& savePath, const std::string& typed,
                                       std::optional<game::Language> language);

// The places begun by typed in the save (move's FROM and TO, member's
// SLOT): party.N, boxes.B and boxes.B.S, daycare; and party where a member
// goes after the last one (to).
std::vector<std::string> PlacesCompleted(const std::string& savePath, const std::string& typed, bool to);

}  // namespace cli
