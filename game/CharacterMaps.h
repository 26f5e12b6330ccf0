/*
 * Maps a character set to its character map as a span of rows. A value outside the four named sets
 * falls out of the switch and gets an empty span.
 */
#pragma once
#include <span>

#include "game/CharacterMapEnglish.h"
#include "game/CharacterMapFrenchGerman.h"
#include "game/CharacterMapJapanese.h"
#include "game/CharacterMapSpanishItalian.h"
#include "game/Language.h"

namespace game {

constexpr std::span<const CharacterRow> CharacterMapOf(CharacterSet set) {
    switch (set) {
        case CharacterSet::English: return kCharacterMapEnglish;
        case CharacterSet::FrenchGerman: return kCharacterMapFrenchGerman;
        case CharacterSet::SpanishItalian: return kCharacterMapSpanishItalian;
        case CharacterSet::Japanese: return kCharacterMapJapanese;
    }
    return {};
}

}  // namespace game
