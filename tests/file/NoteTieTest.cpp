// Which save a note of a write is: by the file where its inode number says
// so, else only by what the save holds; never a save that merely has the
// number another one had.
#include <gtest/gtest.h>

#include <algorithm>

#include "file/WriteUnderWay.h"
#include "support/FixtureSave.h"

namespace {

using file::NoteTie;

// The two identities share their first member and differ only in the second, so a match must
// compare both.
const file::FileIdentity kNoted{41, 2}, kOther{41, 3};
// Two saves in one folder, so a path can be the noted save or a neighbour of it.
const std::string kRed = "/media/card/red.sav", kBlue = "/media/card/blue.sav";

// Every note records kNoted and the digests of before and after. withBackup false stands for a
// write that kept no backup, which HoldsBytesOfTheWrite below treats differently.
file::WriteNote NoteOf(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, bool withBackup = true) {
    return {{}, false, withBackup, kNoted, file::DigestOf(before), file::DigestOf(after)};
}

TEST(NoteTie, TheSameFileByItsNumberOnlyWhereNumbersAreKeptElseByPathAndNumber) {
    const file::WriteNote note = NoteOf({1}, {2});
    const struct {
        const char* what;
        file::FileIdentity identity;
        std::string path;
        bool inodesKept;
        bool fileAtNotedPath;
        NoteTie tie;
    } cases[] = {
        {"ext4: the file, by its own name", kNoted, kRed, true, true, NoteTie::File},
        {"ext4: the file, by another of its names", kNoted, kBlue, true, true, NoteTie::File},
        {"ext4: another file at the noted name", kOther, kRed, true, true, NoteTie::Bytes},
        {"ext4: another file beside the noted save", kOther, kBlue, true, true, NoteTie::None},
        {"ext4: another file, the noted save gone", kOther, kBlue, true, false, NoteTie::Bytes},
        {"FAT: the number and the name", kNoted, kRed, false, true, NoteTie::File},
        {"FAT: another save given the number at the next mount", kNoted, kBlue, false, true, NoteTie::None},
        {"FAT: the save given another number at the next mount", kOther, kRed, false, true, NoteTie::Bytes},
        {"FAT: the card mounted elsewhere, the number the same", kNoted, "/media/other/red.sav", false, false,
         NoteTie::Bytes},
        {"FAT: another save beside the noted one", kOther, kBlue, false, true, NoteTie::None},
    };
    for (const auto& c : cases) {
        const file::SaveSeen seen{c.path, c.identity, {}, c.inodesKept};
        // The second argument gives the noted path and whether a file is there now. Where numbers
        // are not kept, kNoted alone proves nothing: at kBlue it ties to None, and at kRed it ties
        // to File.
        EXPECT_EQ(file::TieOf(note, {kRed, c.fileAtNotedPath}, seen), c.tie) << c.what;
    }
    // A folder that names no save ties by the number or by the bytes alone.
    EXPECT_EQ(file::TieOf(note, {"", false}, {kRed, kOther, {}, false}), NoteTie::Bytes);
}

TEST(NoteTie, TheBytesAreTheWritesWhenTheyAreItsBeforeItsAfterOrAMixOfExactlyThose) {
    constexpr size_t kPage = file::kDigestPageSize;
    const std::vector<uint8_t> before = fixture::Noise(32768, 1), after = fixture::Noise(32768, 2);
    std::vector<uint8_t> mix = before;
    // After's first three pages over before: a write cut off at a page boundary.
    std::copy_n(after.begin(), 3 * kPage, mix.begin());
    std::vector<uint8_t> nearlyMix = mix;
    // Page 6 now holds neither before's bytes nor after's.
    nearlyMix[6 * kPage] ^= 1;
    // Another save that is the same but for one page: taken for neither.
    std::vector<uint8_t> onePageOff = before;
    onePageOff[5 * kPage + 9] ^= 1;
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        bool withBackup;
        std::vector<uint8_t> backup;
        bool holds;
    } cases[] = {
        {"the bytes before", before, true, before, true},
        {"the bytes after", after, true, before, true},
        {"a mix", mix, true, before, true},
        {"a mix, the backup unread", mix, true, {}, false},
        {"a mix, the backup another's", mix, true, after, false},
        {"a mix and one byte neither", nearlyMix, true, before, false},
        {"one page of another save", onePageOff, true, before, false},
        {"the bytes before, no backup kept", before, false, {}, true},
        {"a mix, no backup kept", mix, false, {}, false},
    };
    // A mix holds only when the backup passed in is the note's before: with no backup bytes, or
    // after's bytes as the backup, it is refused. With no backup kept, only the exact before or
    // after bytes hold.
    for (const auto& c : cases)
        EXPECT_EQ(file::HoldsBytesOfTheWrite(NoteOf(before, after, c.withBackup), c.bytes, c.backup), c.holds) << c.what;
}

}  // namespace
