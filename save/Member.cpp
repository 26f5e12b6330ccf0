#include "save/Member.h"

#include "game/SpeciesIndex.h"
#include "save/MemberList.h"
#include "save/SaveLayout.h"

namespace save {

Member ReadPartyMember(std::span<const uint8_t> image, uint8_t index) {
    return ReadMemberAt(image.subspan(kPartyCountOffset, kPartyBlockSize), kPartyShape, index);
}

void WritePartyMember(std::span<uint8_t> image, uint8_t index, const Member& m) {
    WriteMemberAt(image.subspan(kPartyCountOffset, kPartyBlockSize), kPartyShape, index, m);
}

uint8_t ListedDex(std::span<const uint8_t> image, uint8_t index) {
    return game::kDexOfInternal[image[PartySpeciesAt(kPartyCountOffset, index)]];
}

}  // namespace save
