#pragma once
#include <cstdint>
#include <vector>

namespace fixture {

// Both layouts' marks laid into one file, with nothing else to tell the two
// apart: the player ASH (アテク to the Japanese games), a rival's name, the
// party, bag, PC items and current box empty and ended, where each layout
// keeps them, and both main checksums right.
std::vector<uint8_t> ReadsInBothLayouts();

}  // namespace fixture
