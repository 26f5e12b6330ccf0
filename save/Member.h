#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "save/PartyRecord.h"
#include "save/SaveLayout.h"

// One member of the party as the save holds it in three places: its entry in
// the party's species list, its record, and its two name slots.
namespace save {

// Game text: a name's characters, ended by 0x50 when shorter than its slot.
// The slot is the widest a layout has; a layout of shorter slots (see
// save/NameSlotBytes.h) holds 0x50 in every byte past its own.
using NameSlot = std::array<uint8_t, kWidestNameSlot>;

// Whether two slots hold one name as the game reads it: their codes up to
// the end mark, whatever lies after it.
bool SameName(const NameSlot& a, const NameSlot& b);

struct Member {
    uint8_t listedSpecies = 0;  // the party list's species byte, apart from the record's
    PartyRecord record;
    NameSlot nickname{};
    NameSlot otName{};

    bool operator==(const Member&) const = default;
};

// Whether member is the trainer's own, as the game tells one: its OT name
// and ID are theirs. A member traded in from another game is not.
bool IsOwnedBy(const Member& member, const NameSlot& trainerName, uint16_t trainerId);

// The dex number of the species the party list names for member index; 0
// where that byte is no species.
uint8_t ListedDex(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t index);

}  // namespace save
