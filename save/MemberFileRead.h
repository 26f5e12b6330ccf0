#pragma once
#include <string>

#include "file/BoundedFileRead.h"
#include "save/MemberFile.h"

// A member file read from disk: the one reader, for every import.
namespace save {

// The member file at path, read whole when it has exactly 75 bytes, and decoded.
DecodeResult ReadMemberFile(const std::string& path);

// The decoder's checks on a member file as it was read from disk: one that
// could not be read, or not whole, is refused before its bytes are looked at.
DecodeResult DecodeMemberFileAsRead(const file::FileReadResult& file);

}  // namespace save
