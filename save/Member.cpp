/*
 * Compares names as game text, tells a member's ownership by its OT ID and name, and maps a party
 * list byte to a dex number.
 */
#include "save/Member.h"

#include <algorithm>

#include "game/SpeciesIndex.h"
#include "save/GameText.h"

namespace save {

bool SameName(const NameSlot& a, const NameSlot& b) {
    const auto endA = std::find(a.begin(), a.end(), kNameTerminator);
    const auto endB = std::find(b.begin(), b.end(), kNameTerminator);
    // A slot with no end mark compares in full.
    return std::equal(a.begin(), endA, b.begin(), endB);
}

bool IsOwnedBy(const Member& member, const NameSlot& trainerName, uint16_t trainerId) {
    return member.record.otId == trainerId && SameName(member.otName, trainerName);
}

uint8_t ListedDex(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t index) {
    return game::kDexOfInternal[image[layout.PartySpeciesAt(index)]];
}

}  // namespace save
