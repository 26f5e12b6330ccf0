#include "save/LayoutOfSave.h"

#include "save/SaveChecksum.h"

namespace save {

namespace {

bool PartyListIsSound(std::span<const uint8_t> image, const SaveLayout& layout) {
    const uint8_t count = image[layout.party];
    return count <= kMaxPartyCount && image[layout.PartySpeciesAt(count)] == kListEnd;
}

bool ChecksumIsRight(std::span<const uint8_t> image, const SaveLayout& layout) {
    return image[layout.checksumByte] == SaveChecksum(image.data(), layout);
}

}  // namespace

const SaveLayout& LayoutOf(std::span<const uint8_t> image) {
    if (image.size() < kJapanese.MinSize()) return kInternational;
    // The party list first: two bytes to look at, where the checksums sum thousands.
    if (!PartyListIsSound(image, kJapanese) || !ChecksumIsRight(image, kJapanese)) return kInternational;
    const bool international = ChecksumIsRight(image, kInternational) && PartyListIsSound(image, kInternational);
    return international ? kInternational : kJapanese;
}

}  // namespace save
