/*
 * Reads a member file that must have exactly kMemberFileSize bytes and decodes it. A read that
 * fails or has the wrong length becomes a check result without decoding.
 */
#include "save/MemberFileRead.h"

#include <span>

namespace save {

DecodeResult ReadMemberFile(const std::string& path) {
    return DecodeMemberFileAsRead(file::ReadBoundedFile(path, kMemberFileSize, kMemberFileSize));
}

DecodeResult DecodeMemberFileAsRead(const file::FileReadResult& file) {
    DecodeResult result;
    // Any other status hands the bytes as read to the decoder.
    if (file.status == file::FileReadStatus::CannotRead) result.check = MemberFileCheck::Unreadable;
    else if (file.status == file::FileReadStatus::WrongSize) result.check = MemberFileCheck::WrongLength;
    else result = DecodeMemberFile(std::span<const uint8_t>(file.bytes));
    return result;
}

}  // namespace save
