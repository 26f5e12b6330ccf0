#pragma once
#include <string>
#include <vector>

#include "cli/ChangeList.h"

// What a command that changes a save (set, apply, move, restore) answers on
// standard output with --json, in place of its lines: one object, as
// docs/quorvane-save-changes.schema.json describes it.
namespace cli {

struct ChangeReport {
    std::string save;
    bool dryRun = false;
    bool written = false;
    // The backup of what the write replaced; empty where none was kept.
    std::string backup;
    std::vector<Change> changes;
    // What the command says beside its changes, in its own words: the move
    // it made, the backup it restored, each value the save does not keep as
    // given.
    std::vector<std::string> notes;
};

void PrintReport(const ChangeReport& report);

}  // namespace cli
