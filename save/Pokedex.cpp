/*
 * Reads and writes the Pokedex owned and seen flag arrays at the layout's offsets. It also
 * converts a flag array to and from a list of dex numbers. The image must hold kDexFlagBytes at
 * each of the two offsets.
 */
#include "save/Pokedex.h"

#include <algorithm>

#include "save/DexFlags.h"

namespace save {

Pokedex ReadPokedex(std::span<const uint8_t> image, const SaveLayout& layout) {
    Pokedex p;
    std::copy_n(&image[layout.dexOwned], kDexFlagBytes, p.owned.begin());
    std::copy_n(&image[layout.dexSeen], kDexFlagBytes, p.seen.begin());
    return p;
}

void WritePokedex(std::span<uint8_t> image, const SaveLayout& layout, const Pokedex& p) {
    std::copy(p.owned.begin(), p.owned.end(), &image[layout.dexOwned]);
    std::copy(p.seen.begin(), p.seen.end(), &image[layout.dexSeen]);
}

// Visits dex numbers 1 through the species count, so no bit past the last species ever appears in
// the list.
std::vector<uint8_t> DexNumbersIn(const std::array<uint8_t, kDexFlagBytes>& flags) {
    std::vector<uint8_t> dex;
    for (uint8_t d = 1; d <= game::kSpeciesCount; ++d)
        if (HasDexFlag(flags.data(), d)) dex.push_back(d);
    return dex;
}

// Every species bit is cleared first, so any number missing from dex ends up clear. Duplicates in
// dex only set a bit twice. Bits beyond the last species are not in the clearing range and keep
// their old value.
std::array<uint8_t, kDexFlagBytes> WithDexNumbers(const std::array<uint8_t, kDexFlagBytes>& flags,
                                                  const std::vector<uint8_t>& dex) {
    std::array<uint8_t, kDexFlagBytes> result = flags;
    for (uint8_t d = 1; d <= game::kSpeciesCount; ++d) ClearDexFlag(result.data(), d);
    for (uint8_t d : dex) SetDexFlag(result.data(), d);
    return result;
}

}  // namespace save
