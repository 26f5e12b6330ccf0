/*
 * Checks which file system types, given as the value statfs reports, KeepsInodeNumbers trusts to
 * keep a file's inode number, and that InodeNumbersKeptAt answers false for a path it cannot look
 * at.
 */
#include "file/InodeNumbers.h"

#include <gtest/gtest.h>

namespace {

TEST(InodeNumbers, AreKeptButOnCardsFuseAndNetworkFileSystems) {
    const struct {
        const char* what;
        int64_t type;
        bool kept;
    } cases[] = {
        {"ext4", 0xEF53, true},         {"xfs", 0x58465342, true},      {"btrfs", 0x9123683E, true},
        {"tmpfs", 0x01021994, true},    {"vfat", 0x4D44, false},        {"exfat", 0x2011BAB0, false},
        {"fuse", 0x65735546, false},    {"nfs", 0x6969, false},         {"cifs", 0xFF534D42, false},
        {"smb2", 0xFE534D42, false},    {"9p", 0x01021997, false},
    };
    for (const auto& c : cases) EXPECT_EQ(file::KeepsInodeNumbers(c.type), c.kept) << c.what;
}

TEST(InodeNumbers, WhereStatfsCannotTellTheyAreNotTrusted) {
    // statfs fails on a path that does not exist, and no answer counts as numbers not kept.
    EXPECT_FALSE(file::InodeNumbersKeptAt("/nonexistent-folder-of-quorvane/red.sav"));
}

}  // namespace
