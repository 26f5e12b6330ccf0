/*
 * Prints a ChangeReport as one JSON object indented two spaces; an empty backup path becomes null
 * rather than an empty string.
 */
#include "cli/ChangeReport.h"

#include <iostream>

namespace cli {

void PrintReport(const ChangeReport& report) {
    Json json = {{"save", report.save},
                 {"dry_run", report.dryRun},
                 {"written", report.written},
                 {"backup", report.backup.empty() ? Json(nullptr) : Json(report.backup)},
                 {"changes", JsonOf(report.changes)},
                 {"notes", report.notes}};
    std::cout << json.dump(2) << '\n';
}

}  // namespace cli
