#pragma once
#include <cstdint>

// The type codes a party record stores, as the games number them.
namespace game {

enum TypeCode : uint8_t {
    kNormal = 0x00,
    kFighting = 0x01,
    kFlying = 0x02,
    kPoison = 0x03,
    kGround = 0x04,
    kRock = 0x05,
    kBug = 0x07,
    kGhost = 0x08,
    kFire = 0x14,
    kWater = 0x15,
    kGrass = 0x16,
    kElectric = 0x17,
    kPsychic = 0x18,
    kIce = 0x19,
    kDragon = 0x1A,
};

}  // namespace game
