#pragma once
#include <cstdint>
#include <span>

#include "save/SaveLayout.h"

namespace save {

// What the game expects of a party before the save goes to disk: each
// member's two type bytes from its listed species, and each party species
// owned and seen. Answers false at the first listed species that is no
// species; the members before it are stamped by then. image holds a whole
// save of layout with a party count of 1..6.
bool StampParty(std::span<uint8_t> image, const SaveLayout& layout);

}  // namespace save
