#pragma once
#include <cstdint>
#include <string_view>

#include "save/Bcd.h"

// What the game produces for each number of the trainer: the one table that
// the edits check and the findings read. The names' bounds are the layout's
// (SaveLayout::trainerNameLength).
namespace save {

struct TrainerBound {
    std::string_view field;  // the export's key
    uint32_t least, most;
};

inline constexpr TrainerBound kTrainerBounds[] = {
    //  field                         least  most
    {"trainer.money",                 0,     BcdMax(3)},
    {"trainer.coins",                 0,     BcdMax(2)},
    {"trainer.play_time.hours",       0,     255},
    // The clock counts frames, seconds and minutes to 59 before it carries.
    {"trainer.play_time.minutes",     0,     59},
    {"trainer.play_time.seconds",     0,     59},
    {"trainer.play_time.frames",      0,     59},
};

consteval const TrainerBound& TrainerBoundOf(std::string_view field) {
    for (const TrainerBound& b : kTrainerBounds)
        if (b.field == field) return b;
    throw "no bound for this field";  // fails the build
}

}  // namespace save
