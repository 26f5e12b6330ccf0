#pragma once
#include <cstdint>

namespace game {

// The five base stats of a species, in the order the games store them; the
// stats a Pokemon has at a level grow from these.
struct BaseStats {
    uint8_t hp;
    uint8_t attack;
    uint8_t defense;
    uint8_t speed;
    uint8_t special;
};

}  // namespace game
