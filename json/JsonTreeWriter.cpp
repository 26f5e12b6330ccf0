/*
 * Builds a Json tree from writer calls. open_ holds pointers to the objects and arrays still open,
 * key_ holds the last key given, and each value is assigned wherever Next points.
 */
#include "json/JsonTreeWriter.h"

#include <utility>

namespace savejson {

Json& JsonTreeWriter::Next() {
    if (open_.empty()) return document_;
    Json& container = *open_.back();
    if (container.is_array()) {
        // A null placeholder is appended and returned by reference, so the caller assigns the
        // value in place.
        container.push_back(nullptr);
        return container.back();
    }
    // operator[] creates the entry under the last key given, so each value in an object must
    // follow its Key call.
    return container[key_];
}

void JsonTreeWriter::BeginObject() {
    Json& object = Next();
    object = Json::object();
    open_.push_back(&object);
}

void JsonTreeWriter::BeginArray() {
    Json& array = Next();
    array = Json::array();
    open_.push_back(&array);
}

void JsonTreeWriter::End() { open_.pop_back(); }
void JsonTreeWriter::Key(std::string_view key) { key_.assign(key); }
void JsonTreeWriter::Text(std::string_view text) { Next() = text; }
void JsonTreeWriter::Signed(int64_t number) { Next() = number; }
void JsonTreeWriter::Unsigned(uint64_t number) { Next() = number; }
void JsonTreeWriter::Flag(bool flag) { Next() = flag; }
void JsonTreeWriter::Null() { Next() = nullptr; }
void JsonTreeWriter::Value(const Json& value) { Next() = value; }

Json JsonTreeWriter::Take() {
    // Clearing open_ leaves no pointer into the moved-out document.
    open_.clear();
    return std::exchange(document_, Json());
}

}  // namespace savejson
