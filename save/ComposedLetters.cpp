#include "save/ComposedLetters.h"

namespace save {

namespace {

struct Composition {
    std::string_view base, mark, letter;
};

// Every accented letter of the international games' character maps.
constexpr Composition kCompositions[] = {
    {"a", "\u0300", "à"},  // grave
    {"e", "\u0300", "è"},  // grave
    {"u", "\u0300", "ù"},  // grave
    {"A", "\u0300", "À"},  // grave
    {"e", "\u0301", "é"},  // acute
    {"E", "\u0301", "É"},  // acute
    {"a", "\u0301", "á"},  // acute
    {"i", "\u0301", "í"},  // acute
    {"o", "\u0301", "ó"},  // acute
    {"u", "\u0301", "ú"},  // acute
    {"A", "\u0301", "Á"},  // acute
    {"I", "\u0301", "Í"},  // acute
    {"O", "\u0301", "Ó"},  // acute
    {"U", "\u0301", "Ú"},  // acute
    {"E", "\u0300", "È"},  // grave
    {"I", "\u0300", "Ì"},  // grave
    {"O", "\u0300", "Ò"},  // grave
    {"U", "\u0300", "Ù"},  // grave
    {"i", "\u0300", "ì"},  // grave
    {"o", "\u0300", "ò"},  // grave
    {"a", "\u0302", "â"},  // circumflex
    {"e", "\u0302", "ê"},  // circumflex
    {"i", "\u0302", "î"},  // circumflex
    {"o", "\u0302", "ô"},  // circumflex
    {"u", "\u0302", "û"},  // circumflex
    {"a", "\u0308", "ä"},  // diaeresis
    {"o", "\u0308", "ö"},  // diaeresis
    {"u", "\u0308", "ü"},  // diaeresis
    {"A", "\u0308", "Ä"},  // diaeresis
    {"O", "\u0308", "Ö"},  // diaeresis
    {"U", "\u0308", "Ü"},  // diaeresis
    {"e", "\u0308", "ë"},  // diaeresis
    {"i", "\u0308", "ï"},  // diaeresis
    {"c", "\u0327", "ç"},  // cedilla
    {"n", "\u0303", "ñ"},  // tilde
    {"N", "\u0303", "Ñ"},  // tilde
};

}  // namespace

std::optional<std::string_view> Composed(std::string_view base, std::string_view mark) {
    // Every letter of any name goes by here: a base that is no ASCII letter,
    // or a mark outside U+0300..U+036F (0xCC 0x80 .. 0xCD 0xAF), composes nothing.
    const bool combining = mark.size() == 2 && (mark[0] == '\xCC' || mark[0] == '\xCD');
    if (base.size() != 1 || !combining) return std::nullopt;
    for (const Composition& c : kCompositions)
        if (c.base == base && c.mark == mark) return c.letter;
    return std::nullopt;
}

}  // namespace save
