#pragma once
#include <cstdint>

// The options byte the player sets in the game's OPTION menu, field by field.
namespace game {

// Frames the game waits after each letter, in bits 0-3; the menu writes
// only these three.
constexpr uint8_t kTextSpeedMask = 0x0F;
constexpr uint8_t kTextSpeedFast = 1;
constexpr uint8_t kTextSpeedMedium = 3;
constexpr uint8_t kTextSpeedSlow = 5;
// Yellow's sound in bits 4-5: 0 MONO, 1 EARPHONE1, 2 EARPHONE2, 3 EARPHONE3;
// Red and Blue leave them 0.
constexpr uint8_t kSoundMask = 0x30;
constexpr uint8_t kSoundShift = 4;
constexpr uint8_t kSoundSettings = 4;
// Battle style in bit 6: clear SHIFT, set SET.
constexpr uint8_t kBattleStyleSet = 0x40;
// Battle animation in bit 7: clear ON, set OFF.
constexpr uint8_t kBattleAnimationOff = 0x80;

}  // namespace game
