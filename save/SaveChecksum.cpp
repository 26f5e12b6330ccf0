#include "save/SaveChecksum.h"

#include "save/SaveLayout.h"

namespace save {

uint8_t ChecksumOf(const uint8_t* image, size_t first, size_t last) {
    uint8_t sum = 0;
    for (size_t i = first; i <= last; ++i) sum = uint8_t(sum + image[i]);
    return uint8_t(~sum);
}

uint8_t SaveChecksum(const uint8_t* image) { return ChecksumOf(image, kChecksumFirst, kChecksumLast); }

}  // namespace save
