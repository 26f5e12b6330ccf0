/*
 * Builds one zeroed 32 KB image that opens under both the international and the Japanese layout: a
 * player name, a rival name at each layout's offset, empty lists where each layout looks, and each
 * layout's main checksum sealed.
 */
#include "support/LayoutOpenSave.h"

#include <algorithm>

#include "support/JapaneseSoundSave.h"
#include "support/SoundSave.h"

namespace fixture {

std::vector<uint8_t> ReadsInBothLayouts() {
    namespace ja = fixture::japanese;
    constexpr size_t kPlayerName = 0x2598, kRivalName = 0x25F6, kParty = 0x2F2C, kBag = 0x25C9, kPcItems = 0x27E6,
                     kCurrentBox = 0x30C0;
    std::vector<uint8_t> image(32768, 0x00);
    const uint8_t player[] = {0x80, 0x92, 0x87, 0x50};
    std::copy(std::begin(player), std::end(player), image.begin() + long(kPlayerName));
    const uint8_t rival[] = {0x86, 0x50};
    for (size_t at : {kRivalName, ja::kRivalName}) std::copy(std::begin(rival), std::end(rival), image.begin() + long(at));
    // Each list's count byte at at stays 0 from the zero fill; the 0xFF after it ends an empty
    // list.
    for (size_t at : {kParty, kBag, kPcItems, kCurrentBox, ja::kPartyCount, ja::kBag, ja::kPcItems, ja::kCurrentBoxData})
        image[at + 1] = 0xFF;
    SealMainData(image);
    // Must come second: the Japanese range 0x2598..0x3593 covers 0x3523, where the international
    // seal writes.
    ja::SealMainData(image);
    return image;
}

}  // namespace fixture
