/*
 * Builds, at compile time, a table of 256 readings for each character set from the games'
 * character maps. Reading a name's byte is then one index instead of a walk through the map. Codes
 * that no map row names keep a default reading with inMap false.
 */
#include "save/CharacterCodes.h"

#include <array>
#include <span>

#include "game/CharacterMaps.h"

namespace save {

namespace {

using Readings = std::array<CodeReading, 256>;

constexpr Readings ReadingsOf(std::span<const game::CharacterRow> map) {
    Readings readings{};
    for (const game::CharacterRow& row : map) {
        CodeReading& r = readings[row.code];
        // A code seen a second time is a Japanese tile both scripts share. The first row gave its
        // hiragana text, so this one only adds its katakana and ORs in the screens where it can be
        // typed.
        if (r.inMap) {
            // The second row of a shared tile: its katakana, after its hiragana.
            r.katakana = row.text;
            r.typed |= row.typed;
            continue;
        }
        // The first row of a code sets all fields. katakana stays empty until a second row of the
        // same code comes.
        r = {true, row.text, {}, row.glyph, row.typed};
    }
    return readings;
}

constexpr std::array<Readings, 4> kReadings = {
    ReadingsOf(game::kCharacterMapEnglish),
    ReadingsOf(game::kCharacterMapFrenchGerman),
    ReadingsOf(game::kCharacterMapSpanishItalian),
    ReadingsOf(game::kCharacterMapJapanese),
};
// kReadings is indexed by the CharacterSet value, so the sets' order must match the four tables
// above.
static_assert(size_t(game::CharacterSet::Japanese) == 3, "the readings follow the character sets' order");

}  // namespace

// Every uint8_t code is in 0..255, so the lookup always lands inside the table of 256 readings.
const CodeReading& ReadingOf(game::CharacterSet set, uint8_t code) { return kReadings[size_t(set)][code]; }

}  // namespace save
