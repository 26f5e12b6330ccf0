// What the terminal program takes as JSON, and how it refuses the rest:
// nesting, keys given twice and numbers no type holds refused as they are
// read; and a refusal that quotes no more of what was given than a line
// holds.
#include <gtest/gtest.h>

#include <string>

#include "cli/JsonParse.h"
#include "cli/RefusalText.h"

namespace {

std::string Nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

// What ParseJson answers for text: "taken", the why of NotJson, or the
// refusal line of the number it refused.
std::string Answer(const std::string& text, const std::string& root = "") {
    try {
        cli::ParseJson(text, root);
        return "taken";
    } catch (const cli::NotJson& notJson) {
        return notJson.why;
    } catch (const cli::BadInput& refused) {
        return cli::RefusalLine(refused);
    }
}

TEST(ParseJson, RefusesWhatNoDocumentHoldsAsItReadsIt) {
    const std::string deep = "objects and lists nested at most 32 deep";
    const std::string huge = "refused: allowed a whole number (this one is beyond any number a save holds)";
    struct Case {
        const char* name;
        std::string text, root, answer;
    } cases[] = {
        {"nesting up to the bound", Nested(32), "", "taken"},
        {"nesting past the bound", Nested(33), "", deep},
        {"nesting far past it, as text that would crash a walk of it", Nested(100000), "", deep},
        {"objects count as lists do", "{\"a\":" + Nested(32) + "}", "", deep},
        {"a key twice at the top", R"({"trainer":{"money":5},"trainer":{"coins":6}})", "",
         "each key once in an object: trainer is given twice"},
        {"a key twice within a list's member, named by its slot", R"({"party":[{"level":5},{"level":5,"level":6}]})", "",
         "each key once in an object: party.2.level is given twice"},
        {"the same key in two objects is no key twice", R"({"party":[{"level":5},{"level":6}]})", "", "taken"},
        {"a number too large for any type, by its key", R"({"trainer":{"money":1e400}})", "",
         "quorvane-save: trainer.money=1e400 " + huge},
        {"within a list, by its slot", R"({"party":[{"level":5},{"exp":-1e999}]})", "",
         "quorvane-save: party.2.exp=-1e999 " + huge},
        {"within a value typed after a key", R"({"attack":1e400})", "party.1.dvs",
         "quorvane-save: party.1.dvs.attack=1e400 " + huge},
        {"no JSON: the parser's words", "{\"money\":}", "",
         "syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Answer(c.text, c.root), c.answer);
    }
}

TEST(Quoted, KeepsALineALineHoweverMuchWasGiven) {
    EXPECT_EQ(cli::Quoted(std::string(60, 'A')), std::string(60, 'A'));
    EXPECT_EQ(cli::Quoted(std::string(100 * 1024 * 1024, 'A')), std::string(60, 'A') + "... (100 MiB)");
    // é is two bytes: the cut falls before one, never within it.
    std::string accents;
    for (int i = 0; i < 40; ++i) accents += "\xC3\xA9";
    EXPECT_EQ(cli::Quoted("A" + accents), "A" + accents.substr(0, 58) + "... (81 bytes)");
    const cli::BadInput huge{"trainer." + std::string(3000000, 'K'), std::string(3000000, 'V'), "a known key"};
    EXPECT_EQ(cli::RefusalLine(huge), "quorvane-save: trainer." + std::string(52, 'K') + "... (2.9 MiB)=" + std::string(60, 'V') +
                                          "... (2.9 MiB) refused: allowed a known key");
}

}  // namespace
