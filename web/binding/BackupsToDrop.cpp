/*
 * Turns the page's list of backup times into the indexes of the backups file::KeptBackups no
 * longer keeps, so the page can delete those from browser storage.
 */
#include "BackupsToDrop.h"

#include "Verdicts.h"
#include "file/Backups.h"

namespace web {

std::string BackupsToDrop(const std::string& timesJson) {
    // Parsing throws nothing: text that is malformed or not an array gives a count of 0 and the
    // answer "[]".
    const Json times = Json::parse(timesJson, nullptr, false);
    const size_t count = times.is_array() ? times.size() : 0;
    // KeptBackups gets one false per backup.
    const std::vector<bool> kept = file::KeptBackups(std::vector<bool>(count, false));
    Json dropped = Json::array();
    for (size_t i = 0; i < count; ++i)
        if (!kept[i]) dropped.push_back(i);
    return dropped.dump();
}

}  // namespace web
