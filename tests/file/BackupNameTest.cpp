/*
 * Checks how backups are named. BackupNameOf writes a time as a UTC name to the microsecond,
 * optionally marked torn, and TimeOfBackupName and PartsOfBackupName read such names back. Both
 * readers give nullopt for any other name found in a backup folder. The tests build times with At,
 * then compare names, round trips, sort order and rejections.
 */
#include "file/BackupName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace std::chrono;

// sys_days turns the calendar date into whole days, and the time of day is added down to the
// microsecond. For example, At(2024, 2, 29, 7, 8, 9, 42) is 07:08:09.000042 on a leap day.
file::BackupTime At(int y, unsigned m, unsigned d, int h, int min, int s, int us) {
    return sys_days(year(y) / m / d) + hours(h) + minutes(min) + seconds(s) + microseconds(us);
}

TEST(BackupName, IsTheUtcTimeToTheMicrosecondAndReadsBack) {
    const struct {
        file::BackupTime time;
        const char* name;
    } cases[] = {
        {At(2024, 5, 1, 12, 0, 0, 0), "2024-05-01T12-00-00.000000Z.sav"},
        {At(1999, 12, 31, 23, 59, 59, 999999), "1999-12-31T23-59-59.999999Z.sav"},
        {At(2024, 2, 29, 7, 8, 9, 42), "2024-02-29T07-08-09.000042Z.sav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each name is also read back to exactly the time it was made from, microseconds included.
        EXPECT_EQ(file::BackupNameOf(c.time), c.name);
        EXPECT_EQ(file::TimeOfBackupName(c.name), c.time);
    }
}

// The bytes a write left torn are kept as such, marked in the name.
TEST(BackupName, ATornBackupIsMarkedInItsName) {
    const file::BackupTime time = At(2024, 5, 1, 12, 0, 0, 7);
    EXPECT_EQ(file::BackupNameOf(time, true), "2024-05-01T12-00-00.000007Z-torn.sav");
    // The braced values sit in parentheses because EXPECT_EQ is a macro, and a comma inside bare
    // braces would split its arguments.
    EXPECT_EQ(file::PartsOfBackupName("2024-05-01T12-00-00.000007Z-torn.sav"), (file::BackupNameParts{time, true}));
    EXPECT_EQ(file::PartsOfBackupName("2024-05-01T12-00-00.000007Z.sav"), (file::BackupNameParts{time, false}));
    // A mark that is misspelt, given twice, or placed before the Z makes the whole name
    // unreadable, rather than readable as an untorn backup.
    for (const char* name : {"2024-05-01T12-00-00.000007Z-tron.sav", "2024-05-01T12-00-00.000007Z-torn-torn.sav",
                             "2024-05-01T12-00-00.000007-tornZ.sav"})
        EXPECT_EQ(file::PartsOfBackupName(name), std::nullopt) << name;
}

// Sorted by name, backups are sorted by time, within one second too.
TEST(BackupName, NamesSortAsTheirTimes) {
    const std::vector<file::BackupTime> times = {
        At(2023, 12, 31, 23, 59, 59, 999999), At(2024, 1, 1, 0, 0, 0, 0), At(2024, 1, 1, 0, 0, 0, 1),
        At(2024, 1, 1, 0, 0, 1, 0), At(2024, 10, 1, 0, 0, 0, 0)};
    std::vector<std::string> names;
    for (file::BackupTime time : times) names.push_back(file::BackupNameOf(time));
    // Each field is zero-padded to a fixed width and runs from the year down to the microsecond,
    // so comparing names character by character compares times. adjacent_find checks that no two
    // names are equal.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// What else lies in a save's backup folder is never taken for a backup.
TEST(BackupName, OtherNamesAreNoBackups) {
    // Other files of the folder, names with extra characters before or after a backup name, and
    // names of the right shape with an impossible date or time (month 13, February 30, hour 24)
    // all read as nullopt.
    for (const char* name : {"save-path.txt", "write-under-way.txt", ".2024-05-01T12-00-00.000000Z.sav.partial",
                             "2024-05-01T12-00-00.000000Z.sav~", "2024-05-01T12-00-00Z.sav",
                             "2024-13-01T12-00-00.000000Z.sav", "2024-02-30T12-00-00.000000Z.sav",
                             "2024-05-01T24-00-00.000000Z.sav", "2024-05-01 12-00-00.000000Z.sav",
                             "2024-05-01T12-00-00.00000xZ.sav", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(file::TimeOfBackupName(name), std::nullopt);
    }
}

}  // namespace
