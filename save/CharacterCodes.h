#pragma once
#include <cstdint>
#include <string_view>

#include "game/CharacterRow.h"
#include "game/Language.h"

// A character set's map looked up by byte, as names are read: every member
// of a save has two names, and a walk through the map for each of their
// bytes would cost more than the rest of a load.
namespace save {

struct CodeReading {
    bool inMap = false;
    std::string_view text;      // empty: no text of its own, shown as <0xNN>
    std::string_view katakana;  // a Japanese tile both scripts share: its katakana (text is its hiragana)
    game::Glyph glyph = game::Glyph::Letter;
    game::LanguageSet typed = game::kNoScreen;
};

const CodeReading& ReadingOf(game::CharacterSet set, uint8_t code);

}  // namespace save
