#pragma once
#include <cstdint>

// The eight badges, by their bit in the badge byte, as the games name them.
namespace game {

inline constexpr const char* kBadgeNames[8] = {
    "BOULDERBADGE",  // bit 0
    "CASCADEBADGE",  // bit 1
    "THUNDERBADGE",  // bit 2
    "RAINBOWBADGE",  // bit 3
    "SOULBADGE",     // bit 4
    "MARSHBADGE",    // bit 5
    "VOLCANOBADGE",  // bit 6
    "EARTHBADGE",    // bit 7
};

}  // namespace game
