#pragma once
#include <cstdint>
#include <vector>

// The save Quorvane PC's benchmarks open: a party of three, boxes 2, 3 and 4
// holding 3, 7 and 20 members, the others empty.
const std::vector<uint8_t>& PcBenchSaveImage();
