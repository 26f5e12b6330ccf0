/*
 * Turns a typed or listed set of numbers into a sorted list with no repeats. NumbersOfSet passes
 * each string entry to a Reading, which splits it at commas, trims each part and takes the part as
 * all, none, a range, one number, or a name through the named callback. Integer entries go
 * straight into the set, and anything else is refused.
 */
#include "json/NumberSet.h"

#include <algorithm>
#include <charconv>
#include <set>


namespace savejson {

namespace {

std::string Trimmed(const std::string& text) {
    // Only spaces at the two ends are stripped. A text of nothing but spaces becomes empty, which
    // Part then skips as none.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<uint32_t> WholeNumber(const std::string& text) {
    uint32_t n = 0;
    // The whole text must be digits: "12" gives 12, while "12a", "-3", "" or a number too big for
    // uint32_t gives none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

struct Reading {
    const std::string& key;
    uint32_t most;
    const std::string& allowed;
    const std::function<std::optional<uint32_t>(const std::string&)>& named;
    std::set<uint32_t> numbers;

    uint32_t One(const std::string& part, const std::string& shown) const {
        // A number outside 1..most is refused here and is never tried as a name. Anything else
        // goes to named, and a none from named is refused too.
        if (const auto n = WholeNumber(part)) {
            if (*n < 1 || *n > most) throw BadValue{key, shown, allowed};
            return *n;
        }
        if (named)
            if (const auto n = named(part)) return *n;
        throw BadValue{key, shown, allowed};
    }

    void Part(const std::string& typed) {
        const std::string part = Trimmed(typed);
        if (part == "all") {
            for (uint32_t n = 1; n <= most; ++n) numbers.insert(n);
            return;
        }
        if (part == "none" || part.empty()) return;
        // A range is two parts around a hyphen; names hold none.
        const size_t dash = part.find('-');
        // Where digits stand before the hyphen, the part after must be digits as well, and both
        // ends pass through One's 1..most check: "3-5" adds 3, 4 and 5, while "5-3" is refused.
        if (dash != std::string::npos && dash > 0 && WholeNumber(Trimmed(part.substr(0, dash)))) {
            const std::string last = Trimmed(part.substr(dash + 1));
            if (!WholeNumber(last)) throw BadValue{key, part, allowed};
            const uint32_t from = One(Trimmed(part.substr(0, dash)), part), to = One(last, part);
            if (from > to) throw BadValue{key, part, allowed};
            for (uint32_t n = from; n <= to; ++n) numbers.insert(n);
            return;
        }
        numbers.insert(One(part, part));
    }

    void Text(const std::string& text) {
        size_t start = 0;
        // Each comma ends a part, and what follows the last comma is the final part, so "1,,3" has
        // an empty middle part that adds nothing.
        for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
            Part(text.substr(start, comma - start));
        Part(text.substr(start));
    }
};

}  // namespace

std::vector<uint32_t> NumbersOfSet(const Json& value, const std::string& key, uint32_t most, const std::string& allowed,
                                   const std::function<std::optional<uint32_t>(const std::string&)>& named) {
    Reading reading{key, most, allowed, named, {}};
    // An integer entry is checked against 1..most here, without One, and is then shown as given
    // when refused.
    auto entry = [&](const Json& v) {
        if (v.is_string()) reading.Text(v.get<std::string>());
        else if (v.is_number_integer() && v.get<int64_t>() >= 1 && v.get<int64_t>() <= int64_t(most))
            reading.numbers.insert(uint32_t(v.get<int64_t>()));
        else throw BadValue{key, Shown(v), allowed};
    };
    if (value.is_array())
        for (const Json& v : value) entry(v);
    else entry(value);
    // std::set has already sorted the numbers and dropped repeats.
    return {reading.numbers.begin(), reading.numbers.end()};
}

}  // namespace savejson
