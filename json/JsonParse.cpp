#include "json/JsonParse.h"

#include <unordered_set>
#include <vector>


namespace savejson {

namespace {

// nlohmann's number for a number its types cannot hold (1e400).
constexpr int kNumberOverflow = 406;

// The document built as the parser reads it (nlohmann's SAX interface),
// each value put where it stands: the objects and lists it is within, each
// with the key it reads the value of, or the count of its entries read.
// nlohmann's own builders look a key up in the object, and its callback
// builder looks through a list after each object in it, both in time that
// grows with the entries read so far: for a document of many keys or
// entries, with the square of its size. Here a key is looked up once, in a
// hash of the object's keys, and an entry is only appended.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::object(), true); }
    bool start_array(std::size_t) { return Open(Json::array(), false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& key) {
        Within& object = within_.back();
        if (!object.keys.insert(key).second)
            throw NotJson{NotJson::Why::KeyTwice, Path(key)};
        object.key = std::move(key);
        return true;
    }

    // As nlohmann's own builders do: the exception it made, thrown.
    [[noreturn]] bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        if (const auto* overflow = dynamic_cast<const Json::out_of_range*>(&e)) throw *overflow;
        if (const auto* syntax = dynamic_cast<const Json::parse_error*>(&e)) throw *syntax;
        throw NotJson{NotJson::Why::Syntax, e.what()};
    }

    // The key of the value being read, its parents' first; a list's entries
    // counted from 1, as the document names slots.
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
        Json* value;
        bool object;
        std::string key;
        size_t read = 0;
        std::unordered_set<std::string> keys;
    };
    Json& root_;
    std::vector<Within> within_;

    // The value put in its place; where it stands, for an object or list
    // that is read into next.
    Json* Place(Json&& value) {
        if (within_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Within& in = within_.back();
        if (!in.object) {
            auto& list = in.value->get_ref<Json::array_t&>();
            list.push_back(std::move(value));
            return &list.back();
        }
        // Its key is new to the object (see key()), so it is appended
        // without the search ordered_map's own insertion makes.
        auto& object = in.value->get_ref<Json::object_t&>();
        object.Container::emplace_back(in.key, std::move(value));
        return &object.back().second;
    }

    bool Put(Json&& value) {
        Place(std::move(value));
        EntryRead();
        return true;
    }

    bool Open(Json&& value, bool object) {
        if (within_.size() >= size_t(kMostJsonDepth))
            throw NotJson{NotJson::Why::TooDeep, {}};
        Json* placed = Place(std::move(value));
        within_.push_back({placed, object, {}, 0, {}});
        return true;
    }

    bool Close() {
        within_.pop_back();
        EntryRead();
        return true;
    }

    void EntryRead() {
        if (!within_.empty() && !within_.back().object) ++within_.back().read;
    }
};

}  // namespace

Json ParseJson(std::string_view text, const std::string& root) {
    Json document;
    DocumentBuilder builder(document);
    try {
        Json::sax_parse(text, &builder);
        return document;
    } catch (const Json::out_of_range& e) {
        if (e.id != kNumberOverflow) throw NotJson{NotJson::Why::Syntax, e.what()};
        const std::string said = e.what();
        const size_t open = said.find('\''), close = said.rfind('\'');
        const std::string number = open < close ? said.substr(open + 1, close - open - 1) : said;
        throw BadValue{Child(root, builder.Path()), number, "a whole number (this one is beyond any number a save holds)"};
    } catch (const Json::parse_error& e) {
        // nlohmann's own words say where it stopped reading and why.
        const std::string why = e.what();
        const size_t at = why.find("syntax error");
        throw NotJson{NotJson::Why::Syntax, at == std::string::npos ? why : why.substr(at)};
    }
}

}  // namespace savejson
