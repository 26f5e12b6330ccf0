#include "save/Member.h"

#include <algorithm>

#include "game/SpeciesIndex.h"
#include "save/SaveLayout.h"

namespace save {

Member ReadPartyMember(std::span<const uint8_t> image, uint8_t index) {
    Member m;
    m.listedSpecies = image[PartySpeciesAt(kPartyCountOffset, index)];
    m.record = DecodeRecord(&image[RecordAt(kPartyRecordsOffset, index)]);
    std::copy_n(&image[NameSlotAt(kNicknamesOffset, index)], kNameSlotSize, m.nickname.begin());
    std::copy_n(&image[NameSlotAt(kOtNamesOffset, index)], kNameSlotSize, m.otName.begin());
    return m;
}

void WritePartyMember(std::span<uint8_t> image, uint8_t index, const Member& m) {
    image[PartySpeciesAt(kPartyCountOffset, index)] = m.listedSpecies;
    EncodeRecord(m.record, &image[RecordAt(kPartyRecordsOffset, index)]);
    std::copy(m.nickname.begin(), m.nickname.end(), &image[NameSlotAt(kNicknamesOffset, index)]);
    std::copy(m.otName.begin(), m.otName.end(), &image[NameSlotAt(kOtNamesOffset, index)]);
}

uint8_t ListedDex(std::span<const uint8_t> image, uint8_t index) {
    return game::kDexOfInternal[image[PartySpeciesAt(kPartyCountOffset, index)]];
}

}  // namespace save
