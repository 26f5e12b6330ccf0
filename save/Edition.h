#pragma once
#include <cstdint>
#include <span>

#include "save/SaveLayout.h"

// Which game wrote a save. No byte says so; Yellow keeps Pikachu's state in
// a block that Red and Blue leave zero, and both record the player's
// starter, so the two can be told apart most of the time. Red and Blue never.
namespace save {

enum class Edition { Unknown, RedBlue, Yellow };

// image holds at least the main data of layout.
Edition EditionOf(std::span<const uint8_t> image, const SaveLayout& layout);

}  // namespace save
