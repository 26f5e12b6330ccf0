/*
 * Wraps the document's JSON parser so that its refusals come out in this program's terms. A text
 * that is no JSON becomes NotJson carrying a phrase, and a value refused at a key becomes a
 * BadInput.
 */
#include "cli/JsonParse.h"

#include "cli/JsonRefusals.h"
#include "cli/RefusalText.h"

namespace cli {

namespace {

// The parser's own words, with the last text it read quoted within them.
constexpr size_t kLongestParserWords = 160;

std::string WhyNotJson(const savejson::NotJson& notJson) {
    using Why = savejson::NotJson::Why;
    switch (notJson.why) {
        // For a syntax error, the parser's own words are quoted and cut to at most
        // kLongestParserWords.
        case Why::Syntax: return Quoted(notJson.text, kLongestParserWords);
        case Why::TooDeep: return "objects and lists nested at most " + std::to_string(savejson::kMostJsonDepth) + " deep";
        // For a repeated key, the text names that key.
        case Why::KeyTwice: return "each key once in an object: " + Quoted(notJson.text) + " is given twice";
    }
    return {};
}

}  // namespace

Json ParseJson(std::string_view text, const std::string& root) {
    try {
        return savejson::ParseJson(text, root);
    } catch (const savejson::NotJson& notJson) {
        throw NotJson{WhyNotJson(notJson)};
    } catch (const savejson::BadValue& refused) {
        throw BadInputOf(refused);
    }
}

}  // namespace cli
