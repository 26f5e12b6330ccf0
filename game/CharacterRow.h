#pragma once
#include <cstdint>
#include <string_view>

#include "game/Language.h"

// One byte of a character map: the text a name shows for it, which naming
// screens type it, and how its tile reads.
namespace game {

enum class Glyph : uint8_t {
    Letter,    // one character: a letter, a digit, a sign, a space
    Ligature,  // two characters drawn as one tile ('d, c'), written as a token: "<'d>"
    Tile,      // a tile no character stands for, written as a token: "<PK>"
    Hiragana,  // Japanese kana: a byte both scripts share is read as
    Katakana,  // the kana around it are written
};

struct CharacterRow {
    uint8_t code;
    std::string_view text;  // empty: the byte has no text of its own and shows as <0xNN>
    LanguageSet typed;      // the naming screens that type it
    Glyph glyph = Glyph::Letter;
    // A Japanese voiced kana: the plain kana and the mark (゛ or ゜) the
    // naming screen makes it from, for it stores the two as one byte.
    std::string_view madeOf = {};
};

// The naming screens, as the maps' rows name them.
inline constexpr LanguageSet kNoScreen = 0;
inline constexpr LanguageSet kEn = SetOf(Language::English);
inline constexpr LanguageSet kFr = SetOf(Language::French);
inline constexpr LanguageSet kDe = SetOf(Language::German);
inline constexpr LanguageSet kEs = SetOf(Language::Spanish);
inline constexpr LanguageSet kIt = SetOf(Language::Italian);
inline constexpr LanguageSet kJa = SetOf(Language::Japanese);

}  // namespace game
