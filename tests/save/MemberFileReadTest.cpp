/*
 * Checks that DecodeMemberFileAsRead reports a failed disk read as its own check before looking at
 * any bytes, and that only a read of the right size reaches the byte checks.
 */
#include "save/MemberFileRead.h"

#include <gtest/gtest.h>

namespace {

TEST(DecodeMemberFile, AFileAsReadFromDiskFailsFirstOnTheRead) {
    EXPECT_EQ(save::DecodeMemberFileAsRead(file::FileReadResult{file::FileReadStatus::CannotRead, {}, {}}).check,
              save::MemberFileCheck::Unreadable);
    EXPECT_EQ(save::DecodeMemberFileAsRead(file::FileReadResult{file::FileReadStatus::WrongSize, {}, {}}).check,
              save::MemberFileCheck::WrongLength);
    // 75 zero bytes have the right length, so the first byte check, the magic, is the one that
    // fails.
    EXPECT_EQ(save::DecodeMemberFileAsRead(file::FileReadResult{file::FileReadStatus::Ok, std::vector<uint8_t>(75), {}}).check,
              save::MemberFileCheck::WrongMagic);
}

}  // namespace
