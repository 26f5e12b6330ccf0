/*
 * Builds JSON text piece by piece in the layout of a two-space indented dump: each entry on its
 * own line, indented two spaces per open level, with an empty object or array written as {} or [].
 * The stack `open_` holds the closer of each open object or array and whether it has entries yet.
 * The flag `afterKey_` marks that a key was just written, so the value follows on the same line.
 * Callers open an object or array, call Key before each object value, write the values, then call
 * End. Value replays a whole Json tree through the same calls.
 */
#include "cli/JsonTextWriter.h"

#include <charconv>

namespace cli {

namespace {

// Whether text goes between its quotes as it is: printable ASCII without a
// quote or a backslash. Anything else is escaped by Json's own dump, which
// also refuses text that is no UTF-8, as a dumped tree would.
bool PlainText(std::string_view text) {
    for (const char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    return true;
}

}  // namespace

void JsonTextWriter::Indent(size_t depth) { text_.append(2 * depth, ' '); }

// The first entry is preceded by a bare newline and each later one by ",\n". The indent is the
// number of open levels, so an entry of a top-level object gets two spaces.
void JsonTextWriter::NextEntry() {
    Open& open = open_.back();
    text_ += open.empty ? "\n" : ",\n";
    open.empty = false;
    Indent(open_.size());
}

// A value straight after a key follows the ": " on the same line. A value with nothing open is the
// top level and gets no leading newline.
void JsonTextWriter::StartValue() {
    if (afterKey_) afterKey_ = false;
    else if (!open_.empty()) NextEntry();
}

void JsonTextWriter::Begin(char opener, char closer) {
    StartValue();
    text_ += opener;
    open_.push_back({closer});
}

void JsonTextWriter::BeginObject() { Begin('{', '}'); }
void JsonTextWriter::BeginArray() { Begin('[', ']'); }

// An object or array that never got an entry closes right after its opener, as "{}". Otherwise its
// closer goes on a new line, indented at the parent's depth.
void JsonTextWriter::End() {
    const Open closed = open_.back();
    open_.pop_back();
    if (!closed.empty) {
        text_ += '\n';
        Indent(open_.size());
    }
    text_ += closed.closer;
}

void JsonTextWriter::Quoted(std::string_view text) {
    if (!PlainText(text)) {
        // Text with a quote, a backslash, a control character or any non-ASCII byte is escaped by
        // Json's dump instead.
        text_ += Json(text).dump();
        return;
    }
    text_ += '"';
    text_ += text;
    text_ += '"';
}

void JsonTextWriter::Key(std::string_view key) {
    NextEntry();
    Quoted(key);
    text_ += ": ";
    afterKey_ = true;
}

void JsonTextWriter::Text(std::string_view text) {
    StartValue();
    Quoted(text);
}

void JsonTextWriter::Signed(int64_t number) {
    StartValue();
    char digits[24];
    // 24 chars hold any 64-bit integer with its sign. The ptr from to_chars marks where the digits
    // end.
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

void JsonTextWriter::Unsigned(uint64_t number) {
    StartValue();
    char digits[24];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

void JsonTextWriter::Flag(bool flag) {
    StartValue();
    text_ += flag ? "true" : "false";
}

void JsonTextWriter::Null() {
    StartValue();
    text_ += "null";
}

void JsonTextWriter::Value(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            BeginObject();
            // Each key is written before its value, so the value follows that key on the same
            // line.
            for (const auto& [key, entry] : value.items()) {
                Key(key);
                Value(entry);
            }
            End();
            return;
        case Json::value_t::array:
            BeginArray();
            for (const Json& entry : value) Value(entry);
            End();
            return;
        case Json::value_t::string: return Text(value.get_ref<const std::string&>());
        case Json::value_t::number_integer: return Signed(value.get<int64_t>());
        case Json::value_t::number_unsigned: return Unsigned(value.get<uint64_t>());
        case Json::value_t::boolean: return Flag(value.get<bool>());
        case Json::value_t::null: return Null();
        default:
            // Numbers with a fraction and binary values, which the export holds none of.
            StartValue();
            text_ += value.dump();
            return;
    }
}

}  // namespace cli
