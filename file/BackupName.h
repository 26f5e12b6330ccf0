#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace file {

// When a backup was made, to the microsecond, in UTC.
using BackupTime = std::chrono::sys_time<std::chrono::microseconds>;

// A backup's file name: the time it was made, UTC, as
// "2025-03-14T09-26-53.123456Z.sav". Names sort as their times do, a person
// reads them as dates, and two writes within one second get names of their
// own; dashes instead of colons keep them usable on any file system. The
// bytes of a save that a write left torn are kept as such, marked in the
// name: "2025-03-14T09-26-53.123456Z-torn.sav".
std::string BackupNameOf(BackupTime time, bool torn = false);

// The name without ".sav": what a note of a write names its backup by.
std::string BackupStemOf(BackupTime time, bool torn = false);

struct BackupNameParts {
    BackupTime time;
    bool torn = false;
    bool operator==(const BackupNameParts&) const = default;
};

// What a backup name gives; nullopt for a name that is no backup's (the file
// naming the save, a note of a write under way, a temporary).
std::optional<BackupNameParts> PartsOfBackupName(std::string_view name);
// The same for a name without ".sav".
std::optional<BackupNameParts> PartsOfBackupStem(std::string_view stem);

inline std::optional<BackupTime> TimeOfBackupName(std::string_view name) {
    const auto parts = PartsOfBackupName(name);
    return parts ? std::optional<BackupTime>(parts->time) : std::nullopt;
}

}  // namespace file
