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
// own; dashes instead of colons keep them usable on any file system.
std::string BackupNameOf(BackupTime time);

// The time a backup name gives; nullopt for a name that is no backup's
// (the file naming the save, the note of a write under way, a temporary).
std::optional<BackupTime> TimeOfBackupName(std::string_view name);

}  // namespace file
