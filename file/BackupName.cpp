#include "file/BackupName.h"

#include <cstdio>

namespace file {

namespace {

constexpr std::string_view kSuffix = ".sav";
// "2025-03-14T09-26-53.123456Z": the part before the suffix.
constexpr size_t kTimeLength = 27;

int NumberIn(std::string_view text) {
    int number = 0;
    for (char c : text) number = number * 10 + (c - '0');
    return number;
}

}  // namespace

std::string BackupNameOf(BackupTime time) {
    using namespace std::chrono;
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02u-%02uT%02d-%02d-%02lld.%06lldZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), static_cast<long long>(clock.seconds().count()),
                  static_cast<long long>(clock.subseconds().count()));
    return std::string(name) + std::string(kSuffix);
}

std::optional<BackupTime> TimeOfBackupName(std::string_view name) {
    using namespace std::chrono;
    if (name.size() != kTimeLength + kSuffix.size() || !name.ends_with(kSuffix)) return std::nullopt;
    // Every character in its place: "YYYY-MM-DDTHH-MM-SS.uuuuuuZ".
    constexpr std::string_view kShape = "dddd-dd-ddTdd-dd-dd.ddddddZ";
    for (size_t i = 0; i < kShape.size(); ++i) {
        const char c = name[i];
        if (kShape[i] == 'd' ? (c < '0' || c > '9') : c != kShape[i]) return std::nullopt;
    }
    const year_month_day date{year(NumberIn(name.substr(0, 4))), month(unsigned(NumberIn(name.substr(5, 2)))),
                              day(unsigned(NumberIn(name.substr(8, 2))))};
    const int hour = NumberIn(name.substr(11, 2)), minute = NumberIn(name.substr(14, 2)),
              second = NumberIn(name.substr(17, 2));
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) +
           microseconds(NumberIn(name.substr(20, 6)));
}

}  // namespace file
