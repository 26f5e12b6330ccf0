#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "save/Member.h"

// The Hall of Fame: how often the player entered it (in the main data) and
// the last 50 teams (in bank 0, which no checksum covers).
namespace save {

// The most bytes a layout's entry leaves after the nickname's slot.
constexpr size_t kMostHallOfFameUnused = std::max(kInternational.HallOfFameUnused(), kJapanese.HallOfFameUnused());

struct HallOfFameEntry {
    uint8_t species = 0;  // 0xFF after the last member of a smaller team
    uint8_t level = 0;
    NameSlot nickname{};
    // The bytes after the nickname's slot, as many as the layout leaves;
    // those past them stay 0.
    std::array<uint8_t, kMostHallOfFameUnused> unused{};
    bool operator==(const HallOfFameEntry&) const = default;
};
using HallOfFameTeam = std::array<HallOfFameEntry, kMostPartyCount>;

struct HallOfFame {
    uint8_t count = 0;  // entries into the Hall of Fame, 0..255
    std::array<HallOfFameTeam, kHallOfFameTeams> teams{};
    bool operator==(const HallOfFame&) const = default;

    // The teams the game shows, oldest first: min(count, 50) of them, each
    // up to its first entry of species 0xFF (its first entry always).
    std::vector<std::vector<HallOfFameEntry>> Shown() const;
};

HallOfFame ReadHallOfFame(std::span<const uint8_t> image, const SaveLayout& layout);
void WriteHallOfFame(std::span<uint8_t> image, const SaveLayout& layout, const HallOfFame& hall);
// Forgets every team and the count, as a new game has them: every byte 0.
// False when they were so already.
bool ClearHallOfFame(std::span<uint8_t> image, const SaveLayout& layout);

}  // namespace save
