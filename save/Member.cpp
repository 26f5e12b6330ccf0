#include "save/Member.h"

#include "game/SpeciesIndex.h"
#include "save/MemberList.h"

namespace save {

Member ReadPartyMember(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t index) {
    return ReadMemberAt(image.subspan(layout.party, layout.PartySize()), layout.PartyShape(), index);
}

void WritePartyMember(std::span<uint8_t> image, const SaveLayout& layout, uint8_t index, const Member& m) {
    WriteMemberAt(image.subspan(layout.party, layout.PartySize()), layout.PartyShape(), index, m);
}

uint8_t ListedDex(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t index) {
    return game::kDexOfInternal[image[layout.PartySpeciesAt(index)]];
}

}  // namespace save
