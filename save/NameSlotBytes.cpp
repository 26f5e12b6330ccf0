#include "save/NameSlotBytes.h"

#include <algorithm>

#include "save/GameText.h"

namespace save {

NameSlot ReadNameSlot(const uint8_t* at, size_t size) {
    NameSlot slot;
    slot.fill(kNameTerminator);
    std::copy_n(at, size, slot.begin());
    return slot;
}

void WriteNameSlot(uint8_t* at, size_t size, const NameSlot& slot) { std::copy_n(slot.begin(), size, at); }

bool IsSoundName(const NameSlot& slot, size_t size) {
    const auto last = slot.begin() + long(size);
    const auto end = std::find(slot.begin(), last, kNameTerminator);
    return end != last && end != slot.begin();
}

}  // namespace save
