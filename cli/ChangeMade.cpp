/*
 * Finishes a command that made one named change: it fills a ChangeReport, writes the save unless
 * this is a dry run, and then reports. The JSON report or the dry run's line goes to standard
 * output, and the outcome goes to standard error.
 */
#include "cli/ChangeMade.h"

#include <iostream>

#include "cli/ChangeReport.h"

namespace cli {

ExitStatus WriteChangeMade(SaveFile& save, SaveFile& before, const std::string& made, const Answering& answering) {
    ChangeReport report{save.document.Path(), answering.dryRun, false, "", {}, {made}};
    // Working out the changes costs a comparison of both saves, so it is done only for --json, the
    // one output that prints them.
    if (answering.json) report.changes = ChangesSince(before, save);
    if (!answering.dryRun) {
        report.backup = WriteSave(save);
        report.written = true;
    }
    if (answering.json) PrintReport(report);
    if (answering.dryRun) {
        if (!answering.json) std::cout << made << '\n';
        std::cerr << "quorvane-save: dry run: nothing written to " << save.document.Path() << '\n';
        return ExitStatus::Done;
    }
    std::cerr << "quorvane-save: " << made << ": written: " << save.document.Path() << KeptText(report.backup) << '\n';
    return ExitStatus::Done;
}

}  // namespace cli
