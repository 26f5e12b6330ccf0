#include "save/NameText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "save/GameText.h"

namespace save {

namespace {

struct CodeText {
    uint8_t code;
    std::string_view text;
};

// The characters of the games' character map that names can show, and the
// tokens of the tiles that print two glyphs. Codes not listed are <0xNN>.
constexpr CodeText kCodeTexts[] = {
    {0x7F, " "},
    {0x80, "A"}, {0x81, "B"}, {0x82, "C"}, {0x83, "D"}, {0x84, "E"}, {0x85, "F"}, {0x86, "G"}, {0x87, "H"},
    {0x88, "I"}, {0x89, "J"}, {0x8A, "K"}, {0x8B, "L"}, {0x8C, "M"}, {0x8D, "N"}, {0x8E, "O"}, {0x8F, "P"},
    {0x90, "Q"}, {0x91, "R"}, {0x92, "S"}, {0x93, "T"}, {0x94, "U"}, {0x95, "V"}, {0x96, "W"}, {0x97, "X"},
    {0x98, "Y"}, {0x99, "Z"}, {0x9A, "("}, {0x9B, ")"}, {0x9C, ":"}, {0x9D, ";"}, {0x9E, "["}, {0x9F, "]"},
    {0xA0, "a"}, {0xA1, "b"}, {0xA2, "c"}, {0xA3, "d"}, {0xA4, "e"}, {0xA5, "f"}, {0xA6, "g"}, {0xA7, "h"},
    {0xA8, "i"}, {0xA9, "j"}, {0xAA, "k"}, {0xAB, "l"}, {0xAC, "m"}, {0xAD, "n"}, {0xAE, "o"}, {0xAF, "p"},
    {0xB0, "q"}, {0xB1, "r"}, {0xB2, "s"}, {0xB3, "t"}, {0xB4, "u"}, {0xB5, "v"}, {0xB6, "w"}, {0xB7, "x"},
    {0xB8, "y"}, {0xB9, "z"}, {0xBA, "é"}, {0xBB, "<'d>"}, {0xBC, "<'l>"}, {0xBD, "<'s>"}, {0xBE, "<'t>"},
    {0xBF, "<'v>"},
    {0xE0, "'"}, {0xE1, "<PK>"}, {0xE2, "<MN>"}, {0xE3, "-"}, {0xE4, "<'r>"}, {0xE5, "<'m>"}, {0xE6, "?"},
    {0xE7, "!"}, {0xE8, "."}, {0xE9, "ァ"}, {0xEA, "ゥ"}, {0xEB, "ェ"}, {0xEC, "▷"}, {0xED, "▶"}, {0xEE, "▼"},
    {0xEF, "♂"},
    {0xF0, "¥"}, {0xF1, "×"}, {0xF3, "/"}, {0xF4, ","}, {0xF5, "♀"},
    {0xF6, "0"}, {0xF7, "1"}, {0xF8, "2"}, {0xF9, "3"}, {0xFA, "4"}, {0xFB, "5"}, {0xFC, "6"}, {0xFD, "7"},
    {0xFE, "8"}, {0xFF, "9"},
};

std::string HexToken(uint8_t code) {
    static const char* kDigits = "0123456789ABCDEF";
    return std::string("<0x") + kDigits[code >> 4] + kDigits[code & 0xF] + ">";
}

std::string TextOfCode(uint8_t code) {
    for (const CodeText& pair : kCodeTexts)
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
    for (const CodeText& pair : kCodeTexts)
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
