/*
 * Links member files to party slots. A file read from disk is first judged by its read status, and
 * only then are its bytes decoded. A decoded member is merged into a slot read from the image, and
 * the slot is written back. A slot can also be encoded for export.
 */
#include "member/MemberImport.h"

#include <algorithm>

namespace member {

DecodeResult DecodeMemberFile(const FileReadResult& file) {
    DecodeResult result;
    // Only a read that is neither unreadable nor of the wrong size goes on to the byte checks.
    if (file.status == FileReadStatus::CannotRead) result.check = MemberFileCheck::Unreadable;
    else if (file.status == FileReadStatus::WrongSize) result.check = MemberFileCheck::WrongLength;
    else result = DecodeMemberFile(std::span<const uint8_t>(file.bytes));
    return result;
}

void ImportMember(const DecodedMember& decoded, save::PartyMember& slot) {
    save::PartyRecord record = decoded.record;
    // The box level and type bytes stay as the slot had them, since the decoded record holds 0
    // there.
    record.boxLevel = slot.record.boxLevel;
    record.type1 = slot.record.type1;
    record.type2 = slot.record.type2;
    slot.record = record;
    // The party list entry follows the imported species.
    slot.listedSpecies = record.species;
    std::copy(decoded.nickname.begin(), decoded.nickname.end(), slot.nickname.begin());
    std::copy(decoded.otName.begin(), decoded.otName.end(), slot.otName.begin());
}

void ImportIntoSlot(const DecodedMember& decoded, std::span<uint8_t> image, uint8_t index) {
    save::PartyMember slot = save::ReadMember(image, index);
    ImportMember(decoded, slot);
    save::WriteMember(image, index, slot);
}

MemberFile ExportOfSlot(std::span<const uint8_t> image, uint8_t index) {
    return EncodeMemberFile(save::ReadMember(image, index));
}

}  // namespace member
