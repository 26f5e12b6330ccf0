#include "save/Edition.h"

#include <algorithm>

namespace save {

namespace {

// The player's starter byte: Yellow writes PIKACHU, Red and Blue one of
// their three starters, both 0 before the starter is received.
constexpr uint8_t kPikachu = 0x54;
constexpr uint8_t kBulbasaur = 0x99, kCharmander = 0xB0, kSquirtle = 0xB1;

}  // namespace

Edition EditionOf(std::span<const uint8_t> image, const SaveLayout& layout) {
    const auto block = image.subspan(layout.yellowBlockFirst, layout.yellowBlockLast - layout.yellowBlockFirst + 1);
    const bool yellowBlock = std::any_of(block.begin(), block.end(), [](uint8_t b) { return b != 0; });
    const uint8_t starter = image[layout.playerStarter];
    const bool yellowStarter = starter == kPikachu;
    const bool redBlueStarter = starter == kBulbasaur || starter == kCharmander || starter == kSquirtle;
    if (yellowBlock) return redBlueStarter ? Edition::Unknown : Edition::Yellow;
    if (yellowStarter) return Edition::Yellow;
    // A zero block with no starter yet is a Red/Blue save or, unlikely, a
    // Yellow one whose Pikachu bytes are all zero.
    return Edition::RedBlue;
}

}  // namespace save
