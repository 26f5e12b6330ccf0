#pragma once
#include <cstddef>
#include <cstdint>

#include "save/SaveLayout.h"

namespace save {

// The complement of the 8-bit sum of image[first..last]: the checksum the
// games store right after the bytes they cover.
uint8_t ChecksumOf(const uint8_t* image, size_t first, size_t last);

// The checksum the game of layout expects at its main checksum byte for the
// image as it stands: the complement of the 8-bit sum of the main data.
// image holds at least the layout's main data.
uint8_t SaveChecksum(const uint8_t* image, const SaveLayout& layout);

}  // namespace save
