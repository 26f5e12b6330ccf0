#include "save/SaveChecksum.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace save {

namespace {

// The load, the write and the findings sum thousands of bytes of every save,
// each box on its own: a wide sum of all but the last few bytes.
#if defined(__SSE2__)
// Sixteen bytes a load: psadbw adds each eight into a 64-bit lane, which no
// save could fill.
uint64_t WideSum(const uint8_t* image, size_t& i, size_t end) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lanes = zero;
    for (; i + 16 <= end; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(image + i));
        lanes = _mm_add_epi64(lanes, _mm_sad_epu8(bytes, zero));
    }
    return uint64_t(_mm_cvtsi128_si64(lanes)) + uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(lanes, lanes)));
}
#else
// Eight bytes a load (the page's module has no SIMD), in 16-bit lanes,
// folded before a lane can carry into the next.
uint64_t WideSum(const uint8_t* image, size_t& i, size_t end) {
    constexpr uint64_t kEvenBytes = 0x00FF00FF00FF00FFull;
    constexpr size_t kWordsBeforeFold = 128;  // 128 * 2 * 255 < 65536
    uint64_t sum = 0;
    while (i + 8 <= end) {
        uint64_t lanes = 0;
        for (size_t n = 0; n < kWordsBeforeFold && i + 8 <= end; ++n, i += 8) {
            uint64_t word;
            std::memcpy(&word, image + i, sizeof word);
            lanes += (word & kEvenBytes) + ((word >> 8) & kEvenBytes);
        }
        for (int lane = 0; lane < 4; ++lane) sum += (lanes >> (16 * lane)) & 0xFFFF;
    }
    return sum;
}
#endif

}  // namespace

uint8_t ChecksumOf(const uint8_t* image, size_t first, size_t last) {
    size_t i = first;
    const size_t end = last + 1;
    uint64_t sum = WideSum(image, i, end);
    for (; i < end; ++i) sum += image[i];
    return uint8_t(~sum);
}

uint8_t SaveChecksum(const uint8_t* image, const SaveLayout& layout) {
    return ChecksumOf(image, layout.checksumFirst, layout.checksumLast);
}

}  // namespace save
