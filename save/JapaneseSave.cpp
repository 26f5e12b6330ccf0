#include "save/JapaneseSave.h"

#include "save/SaveChecksum.h"
#include "save/SaveLayout.h"

namespace save {

namespace {

// Where the Japanese games keep what the editor reads.
constexpr size_t kJapaneseChecksumLast = 0x3593;
constexpr size_t kJapaneseChecksumByte = 0x3594;
constexpr size_t kJapanesePartyCount = 0x2ED5;
constexpr uint8_t kListEnd = 0xFF;

}  // namespace

bool LooksJapanese(std::span<const uint8_t> image) {
    if (image.size() <= kJapaneseChecksumByte) return false;
    if (image[kChecksumByte] == SaveChecksum(image.data())) return false;
    if (image[kJapaneseChecksumByte] != ChecksumOf(image.data(), kChecksumFirst, kJapaneseChecksumLast)) return false;
    const uint8_t count = image[kJapanesePartyCount];
    return count >= 1 && count <= kMaxPartyCount && image[kJapanesePartyCount + 1 + count] == kListEnd;
}

}  // namespace save
