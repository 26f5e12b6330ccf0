#pragma once
#include <cstdint>
#include <span>

#include "member/MemberFile.h"
#include "file/BoundedFileRead.h"
#include "save/PartyMember.h"

namespace member {

// The decoder's checks on a member file as it was read from disk.
DecodeResult DecodeMemberFile(const file::FileReadResult& read);

// Puts a decoded member into a party slot: its whole record, its party
// list entry and bytes 0..9 of both names. What the file does not carry
// (the record's box level and type bytes, byte 10 of each name slot) keeps
// the value the slot had, but a name of ten codes gets its end mark in byte 10.
void ImportMember(const DecodedMember& decoded, save::PartyMember& slot);

// The same on party slot index of a whole save image.
void ImportIntoSlot(const DecodedMember& decoded, std::span<uint8_t> image, uint8_t index);

// The 75 bytes of the member in slot index, as the image holds it now.
MemberFile ExportOfSlot(std::span<const uint8_t> image, uint8_t index);

}  // namespace member
