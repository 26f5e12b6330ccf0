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

std::string TextOfCode(uint8_t code) {
    for (const CodeText& pair : kCharacterMap)
        if (pair.code == code) return std::string(pair.text);
    return HexToken(code);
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
    for (const CodeText& pair : kCharacterMap)
        if (rest.substr(0, pair.text.size()) == pair.text) return std::pair(pair.code, pair.text.size());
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
