#pragma once
#include <cstdint>
#include <optional>
#include <span>

// Money and coins are binary-coded decimal, two digits a byte, high digits
// first: the game prints each nibble as a digit tile and adds digit by digit.
namespace save {

// The number the bytes spell, or none when a nibble is above 9.
std::optional<uint32_t> BcdValue(std::span<const uint8_t> bytes);

// value in as many digits as the bytes hold; the caller has checked it fits.
void WriteBcd(uint32_t value, std::span<uint8_t> bytes);

// The largest number bytes of BCD hold: 999999 for three.
constexpr uint32_t BcdMax(size_t byteCount) {
    uint32_t max = 0;
    for (size_t i = 0; i < byteCount; ++i) max = max * 100 + 99;
    return max;
}

}  // namespace save
