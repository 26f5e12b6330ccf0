#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "json/Refused.h"

// Reading the values of an edit document, each refused by its key when it
// is not of the kind its key takes.
namespace savejson {

using Json = nlohmann::ordered_json;

// A value as a refusal shows it: text without its quotes, anything else as JSON.
std::string Shown(const Json& value);

// A number that does not fit the bytes of its field: kept at the nearest
// value that fits, so the model's own check can name what is allowed.
struct Saturated {
    std::string key;
    std::string given;
    // What the field takes as the reader was told it ("0 to 15" for a DV),
    // else 0 to the most the field stores.
    std::string allowed;
};

// The most a field of one byte, and of two, stores: the widest a number
// read for it may be.
constexpr uint32_t kWidestByte = 0xFF, kWidestWord = 0xFFFF;

class ValueReader {
public:
    // value as a whole number that a field of widest at most stores; other
    // than a whole number refused (NotAWholeNumber) with range, what the
    // field takes ("1 to 100"; 0 to widest unless given).
    uint32_t Number(const Json& value, const std::string& key, uint32_t widest, const std::string& range = {});
    std::string Text(const Json& value, const std::string& key, const std::string& allowed) const;
    bool Flag(const Json& value, const std::string& key) const;

    const std::vector<Saturated>& Saturations() const { return saturated_; }

private:
    std::vector<Saturated> saturated_;
};

// The refusal of value where key takes a whole number within range, saying
// what value is instead: text is shown in its quotes, for "5" is no 5.
BadValue NotAWholeNumber(const Json& value, const std::string& key, const std::string& range);

// Refuses the first key of object that is not one of known (UnknownKey, with
// the nearest of known; a slot number past the slots with the slots there
// are); and object itself unless it is an object.
void OnlyKnownKeys(const Json& object, const std::string& key, const std::vector<std::string>& known);

// "0x2C" for a byte that has no name, and back.
std::string ByteText(uint8_t byte);
std::optional<uint8_t> ByteOfText(const std::string& text);

// A refusal's suggestion: " (nearest: NAME)", NAME under parent where given;
// nothing where no name is near (see save::NearestName).
std::string NearestText(const std::string& nearest, const std::string& parent = {});

// key.child, or child alone at the top.
std::string Child(const std::string& key, const std::string& child);

}  // namespace savejson
