#include "save/JapaneseSave.h"

#include "save/SaveChecksum.h"
#include "save/SaveLayout.h"

namespace save {

namespace {

// Where the Japanese games keep what the editor reads.
constexpr size_t kJapaneseChecksumLast = 0x3593;
constexpr size_t kJapaneseChecksumByte = 0x3594;
constexpr size_t kJapanesePartyCount = 0x2ED5;

}  // namespace

bool LooksJapanese(std::span<const uint8_t> image) {
    if (image.size() <= kJapaneseChecksumByte) return false;
    // The party list first: two bytes to look at, where the checksums sum thousands.
    const uint8_t count = image[kJapanesePartyCount];
    if (count < 1 || count > kMaxPartyCount || image[kJapanesePartyCount + 1 + count] != kListEnd) return false;
    return image[kChecksumByte] != SaveChecksum(image.data()) &&
           image[kJapaneseChecksumByte] == ChecksumOf(image.data(), kChecksumFirst, kJapaneseChecksumLast);
}

}  // namespace save
