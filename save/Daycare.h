#pragma once
#include <cstdint>
#include <span>

#include "save/Member.h"

// The Day Care's one Pokemon: a flag, its two names and a box record whose
// box level is the level it was left at.
namespace save {

struct Daycare {
    uint8_t inUse = 0;  // the game tests it for zero
    Member member;      // listedSpecies unused: the Day Care keeps no species list

    bool operator==(const Daycare&) const = default;
};

Daycare ReadDaycare(std::span<const uint8_t> image, const SaveLayout& layout);
void WriteDaycare(std::span<uint8_t> image, const SaveLayout& layout, const Daycare& daycare);

}  // namespace save
