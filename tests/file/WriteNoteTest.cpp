/*
 * Checks that a write note's whole content survives a trip through its file name: NoteNameOf
 * builds the name from a note, NoteOfName reads a note back from a name, and BackupNameOf gives
 * the backup's name from a note read back. One note is built for each mix of the backup and torn
 * flags and every field is compared; then names that come close to a note's name must read back as
 * nothing.
 */
#include "file/WriteNote.h"

#include <gtest/gtest.h>

#include "support/FixtureSave.h"

namespace {

using namespace std::chrono;

file::WriteNote NoteOf(bool withBackup, bool beforeTorn) {
    // The time carries microseconds, so the name's ".123456" part is checked too. The two digests
    // come from noise of different sizes (32768 and 50000 bytes), so mixing up before and after
    // changes the sizes compared.
    const file::BackupTime time = sys_days(year(2025) / 3 / 14) + hours(9) + minutes(26) + seconds(53) + microseconds(123456);
    return {time, beforeTorn, withBackup, {2049, 18350420}, file::DigestOf(fixture::Noise(32768, 1)),
            file::DigestOf(fixture::Noise(50000, 2))};
}

// All a note says is in its name, and comes back from it: the bytes before
// by size and hash (with a backup the note holds them), those written with
// a hash of each page too.
TEST(WriteNote, ItsNameSaysAllOfItAndFitsAnyFileSystem) {
    for (bool withBackup : {true, false})
        for (bool beforeTorn : {false, true}) {
            const file::WriteNote note = NoteOf(withBackup, beforeTorn);
            const std::string name = file::NoteNameOf(note);
            SCOPED_TRACE(name);
            // 255 bytes is the limit most file systems set on one name, and the name must hold
            // both digests within it.
            EXPECT_LE(name.size(), 255u);
            // The time's fields are joined by hyphens, not colons, and a torn note shows it as
            // "-torn" right after the Z.
            EXPECT_TRUE(name.starts_with(beforeTorn ? "2025-03-14T09-26-53.123456Z-torn." : "2025-03-14T09-26-53.123456Z."));
            // A note with a backup holds the save's bytes, so it is named as a save; without one
            // it ends in ".note".
            EXPECT_TRUE(name.ends_with(withBackup ? ".sav" : ".note"));
            const std::optional<file::WriteNote> read = file::NoteOfName(name);
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read->time, note.time);
            EXPECT_EQ(read->beforeTorn, beforeTorn);
            EXPECT_EQ(read->withBackup, withBackup);
            EXPECT_EQ(read->identity, note.identity);
            // Only the size and hash of the bytes before are compared, as the name carries only
            // those.
            EXPECT_EQ(read->before.size, note.before.size);
            EXPECT_EQ(read->before.hash, note.before.hash);
            EXPECT_EQ(read->after, note.after);
            // The backup's name keeps just the time and the torn mark and drops the digests.
            EXPECT_EQ(file::BackupNameOf(*read), beforeTorn ? "2025-03-14T09-26-53.123456Z-torn.sav"
                                                            : "2025-03-14T09-26-53.123456Z.sav");
        }
}

TEST(WriteNote, OtherNamesAreNoNotes) {
    const std::string name = file::NoteNameOf(NoteOf(true, false));
    // Each of these is refused: a bare backup name, an unrelated file, a hidden partial copy of a
    // note, the name with ".note" in place of ".sav", the name cut short, "under-way.x." put in
    // after the 28-character time, and the empty string.
    for (const std::string& other :
         {std::string("2025-03-14T09-26-53.123456Z.sav"), std::string("save-path.txt"), "." + name + ".partial",
          name.substr(0, name.size() - 4) + ".note", name.substr(0, name.size() - 12) + ".sav",
          name.substr(0, 28) + "under-way.x." + name.substr(name.find('.', 38)), std::string()}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(file::NoteOfName(other).has_value());
    }
}

}  // namespace
