#include "cli/JsonParse.h"

#include <set>
#include <vector>

#include "cli/RefusalText.h"

namespace cli {

namespace {

// nlohmann's own words, with the last text it read quoted within them.
constexpr size_t kLongestParserWords = 160;

// nlohmann's number for a number its types cannot hold (1e400).
constexpr int kNumberOverflow = 406;

// Where the parser stands: the objects and lists it is within, each with the
// key it reads the value of, or the count of its entries read.
class Position {
public:
    bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (depth >= kMostJsonDepth)
                    throw NotJson{"objects and lists nested at most " + std::to_string(kMostJsonDepth) + " deep"};
                within_.push_back({event == Json::parse_event_t::object_start, {}, 0, {}});
                break;
            case Json::parse_event_t::key: {
                const std::string key = parsed.get<std::string>();
                Within& object = within_.back();
                if (!object.keys.insert(key).second)
                    throw NotJson{"each key once in an object: " + Quoted(Path(key)) + " is given twice"};
                object.key = key;
                break;
            }
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                within_.pop_back();
                EntryRead();
                break;
            case Json::parse_event_t::value: EntryRead(); break;
        }
        return true;
    }

    // The key of the value being read, its parents' first; a list's entries
    // counted from 1, as the program names slots.
    std::string Path(const std::string& last = {}) const {
        std::string path;
        for (const Within& w : within_) {
            if (&w == &within_.back() && !last.empty()) break;
            path = Child(path, w.object ? w.key : std::to_string(w.read + 1));
        }
        return last.empty() ? path : Child(path, last);
    }

private:
    struct Within {
        bool object;
        std::string key;
        size_t read;
        std::set<std::string> keys;
    };
    std::vector<Within> within_;

    void EntryRead() {
        if (!within_.empty() && !within_.back().object) ++within_.back().read;
    }
};

}  // namespace

Json ParseJson(std::string_view text, const std::string& root) {
    Position position;
    // The parser copies its callback; the copy works on this one.
    auto callback = [&position](int depth, Json::parse_event_t event, Json& parsed) { return position(depth, event, parsed); };
    try {
        return Json::parse(text, callback);
    } catch (const Json::out_of_range& e) {
        if (e.id != kNumberOverflow) throw NotJson{Quoted(e.what(), kLongestParserWords)};
        const std::string said = e.what();
        const size_t open = said.find('\''), close = said.rfind('\'');
        const std::string number = open < close ? said.substr(open + 1, close - open - 1) : said;
        throw BadInput{Child(root, position.Path()), number, "a whole number (this one is beyond any number a save holds)"};
    } catch (const Json::parse_error& e) {
        // nlohmann's own words say where it stopped reading and why.
        const std::string why = e.what();
        const size_t at = why.find("syntax error");
        throw NotJson{Quoted(at == std::string::npos ? why : why.substr(at), kLongestParserWords)};
    }
}

}  // namespace cli
