/*
 * Reads the values of an edit document's keys and words their refusals. Numbers out of a field's
 * range are clamped and recorded for a later refusal. Text and flags must have their own type, and
 * objects may hold only known keys. Bytes are written and read as 0xNN, and Child joins keys into
 * the dotted paths each refusal names.
 */
#include "json/JsonValues.h"

#include <algorithm>
#include <cmath>

#include "save/NameLookup.h"

namespace savejson {

// Text is shown without quotes, anything else as its JSON.
std::string Shown(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

BadValue NotAWholeNumber(const Json& value, const std::string& key, const std::string& range) {
    std::string instead;
    switch (value.type()) {
        case Json::value_t::string: instead = ", not text"; break;
        case Json::value_t::boolean: instead = ", not true or false"; break;
        case Json::value_t::null: instead = ", not null"; break;
        case Json::value_t::object: instead = ", not an object"; break;
        case Json::value_t::array: instead = ", not a list"; break;
        case Json::value_t::number_float: {
            const double number = value.get<double>();
            // 2.5 gets the remark; 3.0 does not, since it equals its whole part.
            if (number != double(int64_t(number)) && std::abs(number) < 1e18) instead = ", not a fraction";
            break;
        }
        default: break;
    }
    // A string keeps its quotes here, so "5" reads as text, not as the number 5.
    return {key, value.is_string() ? value.dump() : Shown(value), "a whole number (" + range + ")" + instead};
}

// Out of range is not refused here. The value is recorded in saturated_ and replaced by the
// nearest bound: with widest 255, 300 gives 255 and -4 gives 0. Callers read every value first,
// then refuse the first one recorded.
uint32_t ValueReader::Number(const Json& value, const std::string& key, uint32_t widest, const std::string& range) {
    const std::string allowed = range.empty() ? "0 to " + std::to_string(widest) : range;
    if (!value.is_number_integer()) throw NotAWholeNumber(value, key, allowed);
    // Unsigned JSON numbers are read as uint64_t so values above INT64_MAX still compare
    // correctly.
    if (value.is_number_unsigned()) {
        const uint64_t n = value.get<uint64_t>();
        if (n <= widest) return uint32_t(n);
        saturated_.push_back({key, Shown(value), allowed});
        return widest;
    }
    const int64_t n = value.get<int64_t>();
    if (n >= 0 && uint64_t(n) <= widest) return uint32_t(n);
    saturated_.push_back({key, Shown(value), allowed});
    return n < 0 ? 0 : widest;
}

std::string ValueReader::Text(const Json& value, const std::string& key, const std::string& allowed) const {
    if (!value.is_string()) throw BadValue{key, Shown(value), allowed};
    return value.get<std::string>();
}

bool ValueReader::Flag(const Json& value, const std::string& key) const {
    if (!value.is_boolean()) throw BadValue{key, Shown(value), "true or false"};
    return value.get<bool>();
}

void OnlyKnownKeys(const Json& object, const std::string& key, const std::vector<std::string>& known) {
    if (!object.is_object()) throw BadValue{key, Shown(object), "an object with the keys " + [&] {
        std::string list;
        for (const std::string& k : known) list += (list.empty() ? "" : ", ") + k;
        return list;
    }()};
    auto isNumber = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // When every known key is a number, the object is a set of slots. An unknown number then gets
    // the slot range, not a nearest key: known 1..6 and key 9 give "key.1 to key.6".
    const bool slots = std::all_of(known.begin(), known.end(), isNumber);
    for (const auto& [name, value] : object.items()) {
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        if (slots && isNumber(name))
            throw BadValue{Child(key, name), Shown(value), Child(key, known.front()) + " to " + Child(key, known.back())};
        throw UnknownKey{{Child(key, name), Shown(value), "a known key" + NearestText(save::NearestName(name, known), key)}};
    }
}

std::string ByteText(uint8_t byte) {
    static const char* kDigits = "0123456789ABCDEF";
    return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

std::optional<uint8_t> ByteOfText(const std::string& text) {
    // Exactly 0x or 0X and two hex digits, so 0x1 and 0x100 are not bytes.
    if (text.size() != 4 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
    unsigned value = 0;
    for (char c : text.substr(2)) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + unsigned(digit);
    }
    return uint8_t(value);
}

std::string NearestText(const std::string& nearest, const std::string& parent) {
    return nearest.empty() ? "" : " (nearest: " + Child(parent, nearest) + ")";
}

// An empty parent gives the child alone, so root paths have no leading dot.
std::string Child(const std::string& key, const std::string& child) { return key.empty() ? child : key + "." + child; }

}  // namespace savejson
