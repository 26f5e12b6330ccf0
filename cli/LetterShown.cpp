#include "cli/LetterShown.h"

#include <cstdint>
#include <cstdio>

namespace cli {

namespace {

// The code point of the first UTF-8 character of text; none for a stray byte.
int32_t FirstCodePoint(const std::string& text) {
    if (text.empty()) return -1;
    const auto byte = [&](size_t i) { return i < text.size() ? uint8_t(text[i]) : 0; };
    const uint8_t lead = byte(0);
    if (lead < 0x80) return lead;
    if (lead >= 0xF0) return int32_t(lead & 0x07) << 18 | int32_t(byte(1) & 0x3F) << 12 | int32_t(byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    if (lead >= 0xE0) return int32_t(lead & 0x0F) << 12 | int32_t(byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    if (lead >= 0xC0) return int32_t(lead & 0x1F) << 6 | (byte(1) & 0x3F);
    return -1;
}

bool ShowsAsItself(int32_t c) {
    const bool blankOrControl = c <= 0x20 || (c >= 0x7F && c <= 0xA0) || (c >= 0x2000 && c <= 0x200F) || c == 0x3000;
    const bool combining = (c >= 0x0300 && c <= 0x036F) || c == 0x3099 || c == 0x309A;
    const bool halfWidth = c >= 0xFF61 && c <= 0xFFDC;
    return c >= 0 && !blankOrControl && !combining && !halfWidth;
}

}  // namespace

std::string LetterShown(const std::string& letter) {
    const int32_t c = FirstCodePoint(letter);
    if (ShowsAsItself(c)) return letter;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c < 0 ? uint8_t(letter[0]) : c));
    std::string shown;
    for (char ch : letter) shown += uint8_t(ch) < 0x20 || ch == 0x7F ? '?' : ch;
    return "\"" + shown + "\" (" + code + ")";
}

}  // namespace cli
