// The lines an edit prints: each change's own, or for a bulk change one line
// a member or region.
#include <gtest/gtest.h>

#include "cli/ChangeList.h"

namespace {

using Lines = std::vector<std::string>;

// count changes of fields of place, numbered from 1: place.field1: 0 -> 1, ...
void AddChanges(std::vector<cli::Change>& changes, const std::string& place, size_t count) {
    for (size_t i = 1; i <= count; ++i) changes.push_back({place + ".field" + std::to_string(i), 0, 1});
}

TEST(ChangeLines, ABulkChangeIsOneLineAMemberOrRegionUnlessVerbose) {
    std::vector<cli::Change> changes;
    AddChanges(changes, "trainer", 1);
    AddChanges(changes, "party.1", 12);
    AddChanges(changes, "boxes.3.7", 12);
    changes.push_back({"boxes.current", 1, 3});
    EXPECT_EQ(cli::LinesShown(changes, false),
              (Lines{"trainer.field1: 0 -> 1", "party.1: 12 fields", "boxes.3.7: 12 fields", "boxes.current: 1 -> 3"}));
    EXPECT_EQ(cli::LinesShown(changes, true).size(), 26u);
}

TEST(ChangeLines, FewChangesOrOneMemberAreListedWhole) {
    std::vector<cli::Change> few;
    AddChanges(few, "party.1", 12);
    AddChanges(few, "party.2", 12);
    EXPECT_EQ(cli::LinesShown(few, false).size(), cli::kMostLinesListed);
    std::vector<cli::Change> one;
    AddChanges(one, "party.1", 40);
    EXPECT_EQ(cli::LinesShown(one, false).size(), 40u);
}

}  // namespace
