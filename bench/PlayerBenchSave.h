#pragma once
#include <cstdint>
#include <vector>

// A save the game takes as it is, as a player's save holds it: a full party
// of six and three boxes of 3, 7 and 20 members. The terminal program's
// benchmarks and the web bench's work on it.
const std::vector<uint8_t>& PlayerBenchSaveImage();
