/*
 * Encodes the party member in one slot of a save image as member file bytes.
 */
#include "member/MemberExport.h"

#include "save/Member.h"

namespace member {

MemberFile ExportOfSlot(std::span<const uint8_t> image, uint8_t index) {
    return EncodeMemberFile(save::ReadPartyMember(image, index));
}

}  // namespace member
