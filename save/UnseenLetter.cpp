/*
 * Decodes the first UTF-8 character of a letter and answers its code point only where it would not
 * show as itself: blanks, controls, combining marks and half-width forms.
 */
#include "save/UnseenLetter.h"

namespace save {

namespace {

// The code point of the first UTF-8 character of text; none for a stray byte.
std::optional<uint32_t> FirstCodePoint(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Bytes past the end read as 0, so a sequence cut short by the text's end decodes with its
    // missing bits zero.
    const auto byte = [&](size_t i) { return i < text.size() ? uint32_t(uint8_t(text[i])) : 0u; };
    const uint32_t lead = byte(0);
    if (lead < 0x80) return lead;
    if (lead >= 0xF8) return std::nullopt;
    if (lead >= 0xF0) return (lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    if (lead >= 0xE0) return (lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    if (lead >= 0xC0) return (lead & 0x1F) << 6 | (byte(1) & 0x3F);
    // A lead of 0x80..0xBF is a continuation byte and starts no character.
    return std::nullopt;
}

bool ShowsAsItself(uint32_t c) {
    const bool blankOrControl = c <= 0x20 || (c >= 0x7F && c <= 0xA0) || (c >= 0x2000 && c <= 0x200F) || c == 0x3000;
    const bool combining = (c >= 0x0300 && c <= 0x036F) || c == 0x3099 || c == 0x309A;
    const bool halfWidth = c >= 0xFF61 && c <= 0xFFDC;
    return !blankOrControl && !combining && !halfWidth;
}

}  // namespace

std::optional<uint32_t> UnseenCodePoint(std::string_view letter) {
    const std::optional<uint32_t> c = FirstCodePoint(letter);
    // A stray byte is named by its own value: a lone 0x80 gives 0x80.
    if (!c) return letter.empty() ? std::nullopt : std::optional<uint32_t>(uint8_t(letter[0]));
    if (ShowsAsItself(*c)) return std::nullopt;
    return c;
}

}  // namespace save
