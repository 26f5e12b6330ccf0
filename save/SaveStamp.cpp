/*
 * Copies each party member's two type bytes from its species' row and marks that species owned and
 * seen.
 */
#include "save/SaveStamp.h"

#include "game/SpeciesTable.h"
#include "save/DexFlags.h"
#include "save/Member.h"

namespace save {

bool StampParty(std::span<uint8_t> image, const SaveLayout& layout) {
    uint8_t count = image[layout.party];
    for (uint8_t i = 0; i < count; ++i) {
        uint8_t dex = ListedDex(image, layout, i);
        // A listed number of 0 ends the stamp with false, before dex - 1 would index below the
        // table.
        if (dex == 0) return false;
        const game::Species& species = game::kSpecies[dex - 1];
        image[layout.PartyRecordAt(i) + record::kType1] = species.type1;
        image[layout.PartyRecordAt(i) + record::kType2] = species.type2;
        SetDexFlag(&image[layout.dexOwned], dex);
        SetDexFlag(&image[layout.dexSeen], dex);
    }
    return true;
}

}  // namespace save
