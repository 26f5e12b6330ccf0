/*
 * Tests KeptBackups, which takes one torn flag per backup, oldest first, and returns which backups
 * to keep; Dropped turns that answer into the indexes left out.
 */
#include "file/Backups.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The indexes (oldest first) of the backups not kept, of count backups
// whose torn ones are torn.
std::vector<size_t> Dropped(size_t count, const std::vector<size_t>& torn) {
    std::vector<bool> isTorn(count, false);
    for (const size_t i : torn) isTorn[i] = true;
    const std::vector<bool> kept = file::KeptBackups(isTorn);
    std::vector<size_t> dropped;
    for (size_t i = 0; i < kept.size(); ++i)
        if (!kept[i]) dropped.push_back(i);
    return dropped;
}

TEST(KeptBackups, AreTheFirstTheNewestTwentyAndEachTornOneWithTheWholeOneBeforeIt) {
    const struct {
        const char* what;
        size_t count;
        std::vector<size_t> torn;
        std::vector<size_t> dropped;
    } cases[] = {
        {"twenty: all kept", 20, {}, {}},
        {"twenty-one: the first and the newest twenty", 21, {}, {}},
        {"twenty-two: the second goes", 22, {}, {1}},
        {"twenty-five", 25, {}, {1, 2, 3, 4}},
        {"a torn one keeps the whole one before it", 25, {3}, {1, 4}},
        {"torn ones in a row keep the whole one before them", 25, {3, 4}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Dropped(c.count, c.torn), c.dropped);
    }
}

}  // namespace
