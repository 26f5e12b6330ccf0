#pragma once
#include <cstdint>
#include <string_view>

#include "save/Bcd.h"
#include "save/TrainerFields.h"

// What the game produces for each number of the trainer: the one table that
// the edits check and the findings read. The names' bounds are the layout's
// (SaveLayout::trainerNameLength).
namespace save {

struct TrainerBound {
    TrainerField field;
    uint32_t least, most;
};

inline constexpr TrainerBound kTrainerBounds[] = {
    //  field                   least  most
    {TrainerField::Money,       0,     BcdMax(3)},
    {TrainerField::Coins,       0,     BcdMax(2)},
    {TrainerField::Hours,       0,     255},
    // The clock counts frames, seconds and minutes to 59 before it carries.
    {TrainerField::Minutes,     0,     59},
    {TrainerField::Seconds,     0,     59},
    {TrainerField::Frames,      0,     59},
};

consteval const TrainerBound& TrainerBoundOf(TrainerField field) {
    for (const TrainerBound& b : kTrainerBounds)
        if (b.field == field) return b;
    throw "no bound for this field";  // fails the build
}

}  // namespace save
