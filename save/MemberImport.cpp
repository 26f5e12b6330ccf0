#include "save/MemberImport.h"

#include <algorithm>

#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "save/GameText.h"

namespace save {

namespace {

// The game reads a name up to its end mark: a name of ten codes without one
// gets it in the slot's last byte, where it would otherwise run on into the
// next slot.
void TakeName(const FileName& name, NameSlot& slot) {
    std::copy(name.begin(), name.end(), slot.begin());
    if (std::find(name.begin(), name.end(), kNameTerminator) == name.end()) slot[kFileNameBytes] = kNameTerminator;
}

}  // namespace

void ImportMember(const DecodedMember& decoded, Member& slot) {
    PartyRecord record = decoded.record;
    record.boxLevel = slot.record.boxLevel;
    // The game writes a Pokemon's types from its species when it creates
    // one, and fights with the stored bytes: a member that arrives gets its
    // species' types. A file of no species leaves them as the slot had them.
    if (const uint8_t dex = game::kDexOfInternal[record.species]; dex != 0) {
        record.type1 = game::kSpecies[dex - 1].type1;
        record.type2 = game::kSpecies[dex - 1].type2;
    } else {
        record.type1 = slot.record.type1;
        record.type2 = slot.record.type2;
    }
    slot.record = record;
    slot.listedSpecies = record.species;
    TakeName(decoded.nickname, slot.nickname);
    TakeName(decoded.otName, slot.otName);
}

}  // namespace save
