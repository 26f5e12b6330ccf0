/*
 * Leaves a letter as it is unless UnseenCodePoint gives a code point; then quotes it and adds that
 * code point.
 */
#include "cli/LetterShown.h"

#include <cstdio>

#include "save/UnseenLetter.h"

namespace cli {

std::string LetterShown(const std::string& letter) {
    const std::optional<uint32_t> unseen = save::UnseenCodePoint(letter);
    if (!unseen) return letter;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(*unseen));
    std::string shown;
    // Control bytes and DEL become '?'.
    for (char ch : letter) shown += uint8_t(ch) < 0x20 || ch == 0x7F ? '?' : ch;
    return "\"" + shown + "\" (" + code + ")";
}

}  // namespace cli
