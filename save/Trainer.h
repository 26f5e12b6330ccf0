#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "save/Member.h"

// The player as the main data keeps them: scattered over bank 1, read and
// written field by field, each exactly as stored.
namespace save {

struct PlayTime {
    uint8_t hours = 0;
    uint8_t maxed = 0;    // nonzero stops the clock; the game writes 0xFF
    uint8_t minutes = 0;  // 0..59, as are seconds and frames (60 a second)
    uint8_t seconds = 0;
    uint8_t frames = 0;
    bool operator==(const PlayTime&) const = default;
};

struct Trainer {
    NameSlot name{};
    uint16_t id = 0;
    std::array<uint8_t, 3> money{};  // BCD, 0..999999
    std::array<uint8_t, 2> coins{};  // BCD, 0..9999
    uint8_t badges = 0;              // bit 0 BOULDERBADGE .. bit 7 EARTHBADGE
    NameSlot rival{};
    uint8_t options = 0;  // text speed in bits 0-3, Yellow's sound in 4-5, battle style 6, animation 7
    PlayTime playTime;
    bool operator==(const Trainer&) const = default;
};

// image holds at least the main data of layout.
Trainer ReadTrainer(std::span<const uint8_t> image, const SaveLayout& layout);
void WriteTrainer(std::span<uint8_t> image, const SaveLayout& layout, const Trainer& trainer);

// Yellow's Pikachu, in the block Red and Blue leave zero.
struct Pikachu {
    uint8_t happiness = 0;  // 90 at a new game
    uint8_t mood = 0;       // 128 is neutral
    bool operator==(const Pikachu&) const = default;
};

Pikachu ReadPikachu(std::span<const uint8_t> image, const SaveLayout& layout);
void WritePikachu(std::span<uint8_t> image, const SaveLayout& layout, const Pikachu& pikachu);

}  // namespace save
