#include "file/WriteCopyName.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(WriteCopyName, ShortNameIsKeptWhole) {
    EXPECT_EQ(file::WriteCopyName("red.sav", NAME_MAX), ".red.sav.quorvane-new");
}

// Names as long as the folder allows, or nearly: the copy must still be a
// name the folder takes, and two saves must never share a copy.
TEST(WriteCopyName, LongNamesFitTheFolderAndKeepCopiesApart) {
    const struct {
        const char* what;
        size_t nameMax;
        std::string a, b;
    } cases[] = {
        {"longest names, differing at the end", NAME_MAX, std::string(254, 'a') + "b", std::string(255, 'a')},
        {"longest names, differing at the start", NAME_MAX, "b" + std::string(254, 'a'), std::string(255, 'a')},
        {"first name too long for the whole form", NAME_MAX, std::string(242, 'a'), std::string(241, 'a')},
        {"a folder of short names", 143, std::string(142, 'a') + "b", std::string(143, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string a = file::WriteCopyName(c.a, c.nameMax), b = file::WriteCopyName(c.b, c.nameMax);
        EXPECT_LE(a.size(), c.nameMax);
        EXPECT_LE(b.size(), c.nameMax);
        EXPECT_NE(a, b);
        EXPECT_EQ(a, file::WriteCopyName(c.a, c.nameMax));  // found again by the next write
        EXPECT_EQ(a.substr(0, 101), "." + c.a.substr(0, 100));  // whose copy it is shows
    }
}

}  // namespace
