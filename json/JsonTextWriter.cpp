#include "json/JsonTextWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace savejson {

namespace {

// Enough for the export of a save with a full party and a few boxes.
constexpr size_t kFirstCapacity = 64 * 1024;

// A comma, a line break and the indents of the first levels, as one piece.
constexpr std::string_view kBreaks = ",\n                                                                ";
// A break this long or shorter is copied as a piece of this length, of
// which only its own length counts: a copy of a length known beforehand
// takes a few instructions where one of any length calls memcpy.
constexpr size_t kShortBreak = 32;
static_assert(kBreaks.size() > kShortBreak);

// The bytes that go between quotes as they are: printable ASCII but the
// quote and the backslash, and characters of several bytes, which dump
// leaves as they are too (every name of the other languages' games has
// them). Text with any other byte, or bytes that are no UTF-8, is escaped by
// Json's own dump, which refuses what is no UTF-8, as a dumped tree would.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c <= 0x7E; ++c) plain[size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

// How many bytes the character that starts rest takes, when they are well
// formed UTF-8 of more than one byte (no overlong form, no surrogate,
// nothing past U+10FFFF); else 0.
size_t CharacterLength(std::string_view rest) {
    const uint8_t lead = uint8_t(rest[0]);
    size_t length = 0;
    uint8_t least = 0x80, most = 0xBF;  // the second byte's bounds
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, least = lead == 0xE0 ? 0xA0 : 0x80, most = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, least = lead == 0xF0 ? 0x90 : 0x80, most = lead == 0xF4 ? 0x8F : 0xBF;
    if (length == 0 || rest.size() < length) return 0;
    if (uint8_t(rest[1]) < least || uint8_t(rest[1]) > most) return 0;
    for (size_t k = 2; k < length; ++k)
        if ((uint8_t(rest[k]) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

JsonTextWriter::JsonTextWriter(Spacing spacing)
    : spacing_(spacing), buffer_(new char[kFirstCapacity]), capacity_(kFirstCapacity) {}

void JsonTextWriter::Grow(size_t count) {
    const size_t capacity = std::max(2 * capacity_, used_ + count);
    std::unique_ptr<char[]> grown(new char[capacity]);
    std::memcpy(grown.get(), buffer_.get(), used_);
    buffer_ = std::move(grown);
    capacity_ = capacity;
}

void JsonTextWriter::Put(std::string_view piece) {
    std::memcpy(Room(piece.size()), piece.data(), piece.size());
    used_ += piece.size();
}

void JsonTextWriter::Break(size_t depth, bool afterEntry) {
    if (spacing_ == Spacing::Compact) {
        if (afterEntry) {
            *Room(1) = ',';
            ++used_;
        }
        return;
    }
    const size_t from = afterEntry ? 0 : 1, length = 2 - from + 2 * depth;
    if (length <= kShortBreak) {
        std::memcpy(Room(kShortBreak), kBreaks.data() + from, kShortBreak);
        used_ += length;
        return;
    }
    Put(kBreaks.substr(from, 2 - from));
    std::memset(Room(2 * depth), ' ', 2 * depth);
    used_ += 2 * depth;
}

void JsonTextWriter::NextEntry() {
    Open& open = open_.back();
    Break(open_.size(), !open.empty);
    open.empty = false;
}

void JsonTextWriter::StartValue() {
    if (afterKey_) afterKey_ = false;
    else if (!open_.empty()) NextEntry();
}

void JsonTextWriter::Begin(char opener, char closer) {
    StartValue();
    *Room(1) = opener;
    ++used_;
    open_.push_back({closer});
}

void JsonTextWriter::BeginObject() { Begin('{', '}'); }
void JsonTextWriter::BeginArray() { Begin('[', ']'); }

void JsonTextWriter::End() {
    const Open closed = open_.back();
    open_.pop_back();
    if (!closed.empty) Break(open_.size(), false);
    *Room(1) = closed.closer;
    ++used_;
}

void JsonTextWriter::Quoted(std::string_view text) {
    char* at = Room(text.size() + 2);
    *at++ = '"';
    for (size_t i = 0; i < text.size();) {
        if (kPlain[uint8_t(text[i])]) {
            *at++ = text[i++];
            continue;
        }
        const size_t length = CharacterLength(text.substr(i));
        if (length == 0) return Put(Json(text).dump());
        for (const size_t end = i + length; i < end;) *at++ = text[i++];
    }
    *at = '"';
    used_ += text.size() + 2;
}

void JsonTextWriter::Key(std::string_view key) {
    NextEntry();
    Quoted(key);
    const size_t colon = spacing_ == Spacing::Compact ? 1 : 2;
    std::memcpy(Room(2), ": ", 2);
    used_ += colon;
    afterKey_ = true;
}

void JsonTextWriter::Text(std::string_view text) {
    StartValue();
    Quoted(text);
}

void JsonTextWriter::Signed(int64_t number) {
    StartValue();
    char* at = Room(20);
    used_ = size_t(std::to_chars(at, at + 20, number).ptr - buffer_.get());
}

void JsonTextWriter::Unsigned(uint64_t number) {
    StartValue();
    char* at = Room(20);
    used_ = size_t(std::to_chars(at, at + 20, number).ptr - buffer_.get());
}

void JsonTextWriter::Flag(bool flag) {
    StartValue();
    Put(flag ? "true" : "false");
}

void JsonTextWriter::Null() {
    StartValue();
    Put("null");
}

void JsonTextWriter::Value(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            BeginObject();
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
            // A number with a fraction, or binary: as Json writes it.
            StartValue();
            Put(value.dump());
            return;
    }
}

}  // namespace savejson
