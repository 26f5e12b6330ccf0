#include "save/NameSlotBytes.h"

#include <algorithm>

#include "save/GameText.h"

namespace save {

NameSlot ReadNameSlot(const uint8_t* at, size_t size) {
    // One pass, byte by byte: a fill and a copy of a few bytes are two calls
    // into AddressSanitizer's checks in the fuzzers, for every name of every
    // member read.
    NameSlot slot;
    for (size_t i = 0; i < slot.size(); ++i) slot[i] = i < size ? at[i] : kNameTerminator;
    return slot;
}

void WriteNameSlot(uint8_t* at, size_t size, const NameSlot& slot) { std::copy_n(slot.begin(), size, at); }

bool IsSoundName(const NameSlot& slot, size_t size) {
    const auto last = slot.begin() + long(size);
    const auto end = std::find(slot.begin(), last, kNameTerminator);
    return end != last && end != slot.begin();
}

}  // namespace save
