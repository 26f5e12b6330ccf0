/*
 * Reads and writes the BCD numbers that money and coins are stored as, two decimal digits to a
 * byte, most significant byte first.
 */
#include "save/Bcd.h"

namespace save {

std::optional<uint32_t> BcdValue(std::span<const uint8_t> bytes) {
    uint32_t value = 0;
    for (uint8_t byte : bytes) {
        const uint8_t high = byte >> 4, low = byte & 0x0F;
        if (high > 9 || low > 9) return std::nullopt;
        // Each byte adds two digits: 0x12 0x34 gives 12, then 12*100+34 = 1234. An empty span
        // gives 0.
        value = value * 100 + high * 10 + low;
    }
    return value;
}

void WriteBcd(uint32_t value, std::span<uint8_t> bytes) {
    // This fills the bytes from the last one backwards, two digits at a time. For example, 1234
    // into three bytes gives 0x00 0x12 0x34. Digits beyond the bytes' width are dropped.
    for (size_t i = bytes.size(); i-- > 0; value /= 100) bytes[i] = uint8_t((value % 100 / 10) << 4 | value % 10);
}

}  // namespace save
