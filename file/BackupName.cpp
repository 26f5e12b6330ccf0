#include "file/BackupName.h"

#include <cstdio>

namespace file {

namespace {

constexpr std::string_view kSuffix = ".sav";
constexpr std::string_view kTornMark = "-torn";
// "2025-03-14T09-26-53.123456Z": the time in a name.
constexpr size_t kTimeLength = 27;

int NumberIn(std::string_view text) {
    int number = 0;
    for (char c : text) number = number * 10 + (c - '0');
    return number;
}

}  // namespace

std::string BackupStemOf(BackupTime time, bool torn) {
    using namespace std::chrono;
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02u-%02uT%02d-%02d-%02lld.%06lldZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), static_cast<long long>(clock.seconds().count()),
                  static_cast<long long>(clock.subseconds().count()));
    return std::string(name) + std::string(torn ? kTornMark : "");
}

std::string BackupNameOf(BackupTime time, bool torn) { return BackupStemOf(time, torn) + std::string(kSuffix); }

std::optional<BackupNameParts> PartsOfBackupStem(std::string_view stem) {
    using namespace std::chrono;
    const bool torn = stem.size() == kTimeLength + kTornMark.size() && stem.ends_with(kTornMark);
    if (stem.size() != kTimeLength && !torn) return std::nullopt;
    // Every character in its place: "YYYY-MM-DDTHH-MM-SS.uuuuuuZ".
    constexpr std::string_view kShape = "dddd-dd-ddTdd-dd-dd.ddddddZ";
    for (size_t i = 0; i < kShape.size(); ++i) {
        const char c = stem[i];
        if (kShape[i] == 'd' ? (c < '0' || c > '9') : c != kShape[i]) return std::nullopt;
    }
    const year_month_day date{year(NumberIn(stem.substr(0, 4))), month(unsigned(NumberIn(stem.substr(5, 2)))),
                              day(unsigned(NumberIn(stem.substr(8, 2))))};
    const int hour = NumberIn(stem.substr(11, 2)), minute = NumberIn(stem.substr(14, 2)),
              second = NumberIn(stem.substr(17, 2));
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return BackupNameParts{sys_days(date) + hours(hour) + minutes(minute) + seconds(second) +
                               microseconds(NumberIn(stem.substr(20, 6))),
                           torn};
}

std::optional<BackupNameParts> PartsOfBackupName(std::string_view name) {
    if (!name.ends_with(kSuffix)) return std::nullopt;
    return PartsOfBackupStem(name.substr(0, name.size() - kSuffix.size()));
}

}  // namespace file
