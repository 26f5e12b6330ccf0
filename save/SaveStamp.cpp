#include "save/SaveStamp.h"

#include "game/SpeciesTable.h"
#include "save/DexFlags.h"
#include "save/Member.h"
#include "save/SaveLayout.h"

namespace save {

bool StampParty(std::span<uint8_t> image) {
    uint8_t count = image[kPartyCountOffset];
    for (uint8_t i = 0; i < count; ++i) {
        uint8_t dex = ListedDex(image, i);
        if (dex == 0) return false;
        const game::Species& species = game::kSpecies[dex - 1];
        image[RecordAt(kPartyRecordsOffset, i) + record::kType1] = species.type1;
        image[RecordAt(kPartyRecordsOffset, i) + record::kType2] = species.type2;
        SetDexFlag(&image[kDexOwnedOffset], dex);
        SetDexFlag(&image[kDexSeenOffset], dex);
    }
    return true;
}

}  // namespace save
