#include "save/SaveChecksum.h"

#include <cstring>

namespace save {

uint8_t ChecksumOf(const uint8_t* image, size_t first, size_t last) {
    // Eight bytes at a time, in 16-bit lanes, folded before a lane can carry
    // into the next: the load, the write and the findings sum thousands of
    // bytes of every save, each box on its own.
    constexpr uint64_t kEvenBytes = 0x00FF00FF00FF00FFull;
    constexpr size_t kWordsBeforeFold = 128;  // 128 * 2 * 255 < 65536
    uint32_t sum = 0;
    size_t i = first;
    const size_t end = last + 1;
    while (i + 8 <= end) {
        uint64_t lanes = 0;
        for (size_t n = 0; n < kWordsBeforeFold && i + 8 <= end; ++n, i += 8) {
            uint64_t word;
            std::memcpy(&word, image + i, sizeof word);
            lanes += (word & kEvenBytes) + ((word >> 8) & kEvenBytes);
        }
        for (int lane = 0; lane < 4; ++lane) sum += uint32_t(lanes >> (16 * lane)) & 0xFFFF;
    }
    for (; i < end; ++i) sum += image[i];
    return uint8_t(~sum);
}

uint8_t SaveChecksum(const uint8_t* image, const SaveLayout& layout) {
    return ChecksumOf(image, layout.checksumFirst, layout.checksumLast);
}

}  // namespace save
