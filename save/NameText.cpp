#include "save/NameText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "save/CharacterMap.h"
#include "save/GameText.h"

namespace save {

namespace {

std::string HexToken(uint8_t code) {
    static const char* kDigits = "0123456789ABCDEF";
    return std::string("<0x") + kDigits[code >> 4] + kDigits[code & 0xF] + ">";
}

// The character map looked up by code and by a text's first byte: names are
// read and written for every member a save holds, and a walk through the
// whole map for each character cost more than the rest of a load.
constexpr std::array<std::string_view, 256> kTextOfCode = [] {
    std::array<std::string_view, 256> table{};
    for (const CodeText& pair : kCharacterMap)
        if (table[pair.code].empty()) table[pair.code] = pair.text;
    return table;
}();

constexpr size_t kMapSize = std::size(kCharacterMap);
static_assert(kMapSize < 256, "an entry of the map is found by one byte");

// The map's entries by the first byte of their text, each byte's in the map's
// order: those of byte b are kByFirstByte.entry[start[b]] up to [start[b + 1]].
struct ByFirstByte {
    std::array<uint8_t, kMapSize> entry{};
    std::array<uint16_t, 257> start{};
};
constexpr ByFirstByte kByFirstByte = [] {
    ByFirstByte index;
    for (const CodeText& pair : kCharacterMap) ++index.start[uint8_t(pair.text[0]) + 1];
    for (size_t b = 0; b < 256; ++b) index.start[b + 1] += index.start[b];
    std::array<uint16_t, 256> next{};
    for (size_t b = 0; b < 256; ++b) next[b] = index.start[b];
    for (size_t i = 0; i < kMapSize; ++i) index.entry[next[uint8_t(kCharacterMap[i].text[0])]++] = uint8_t(i);
    return index;
}();

std::string TextOfCode(uint8_t code) {
    const std::string_view text = kTextOfCode[code];
    return text.empty() ? HexToken(code) : std::string(text);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The code text starts with at `at`, and how many bytes of text it takes.
std::optional<std::pair<uint8_t, size_t>> CodeAt(std::string_view text, size_t at) {
    const std::string_view rest = text.substr(at);
    if (rest.empty()) return std::nullopt;
    const uint8_t first = uint8_t(rest[0]);
    for (size_t k = kByFirstByte.start[first]; k < kByFirstByte.start[first + 1]; ++k) {
        const CodeText& pair = kCharacterMap[kByFirstByte.entry[k]];
        if (rest.substr(0, pair.text.size()) == pair.text) return std::pair(pair.code, pair.text.size());
    }
    // <0xNN>, its hex digits in either case.
    if (rest.size() >= 6 && rest[0] == '<' && rest[1] == '0' && (rest[2] == 'x' || rest[2] == 'X') && rest[5] == '>') {
        const int high = HexDigit(rest[3]), low = HexDigit(rest[4]);
        if (high >= 0 && low >= 0) return std::pair(uint8_t(high << 4 | low), size_t(6));
    }
    return std::nullopt;
}

}  // namespace

std::string NameText(const NameSlot& slot) {
    std::string text;
    for (uint8_t code : slot) {
        if (code == kNameTerminator) break;
        text += TextOfCode(code);
    }
    return text;
}

EditVerdict PutNameText(const std::string& text, size_t maxLength, const std::string& field, NameSlot& slot) {
    if (text == NameText(slot)) return std::nullopt;
    std::vector<uint8_t> codes;
    for (size_t at = 0; at < text.size();) {
        const auto code = CodeAt(text, at);
        if (!code || code->first == kNameTerminator) return Refusal{field, text, 1, uint32_t(maxLength), Reason::NameCharacter};
        codes.push_back(code->first);
        at += code->second;
    }
    if (codes.empty() || codes.size() > maxLength) return Refusal{field, text, 1, uint32_t(maxLength), Reason::NameLength};
    slot.fill(kNameTerminator);
    std::copy(codes.begin(), codes.end(), slot.begin());
    return std::nullopt;
}

}  // namespace save
