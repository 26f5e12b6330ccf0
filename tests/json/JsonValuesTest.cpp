// A value not of its key's kind, refused by what it is instead of a whole
// number: text in its quotes, for "5" is no 5.
#include <gtest/gtest.h>

#include "json/JsonValues.h"

namespace {

using savejson::Json;

TEST(NotAWholeNumber, NamesWhatWasGivenInsteadOfAWholeNumber) {
    struct Case {
        Json value;
        std::string shown, allowed;
    } cases[] = {
        {"5", "\"5\"", "a whole number (0 to 999999), not text"},
        {1.5, "1.5", "a whole number (0 to 999999), not a fraction"},
        {1e20, "1e+20", "a whole number (0 to 999999)"},
        {true, "true", "a whole number (0 to 999999), not true or false"},
        {nullptr, "null", "a whole number (0 to 999999), not null"},
        {Json::object(), "{}", "a whole number (0 to 999999), not an object"},
        {Json::array(), "[]", "a whole number (0 to 999999), not a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const savejson::BadValue refused = savejson::NotAWholeNumber(c.value, "trainer.money", "0 to 999999");
        EXPECT_EQ(refused.key, "trainer.money");
        EXPECT_EQ(refused.value, c.shown);
        EXPECT_EQ(refused.allowed, c.allowed);
    }
}

}  // namespace
