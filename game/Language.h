#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The languages Red, Blue, Green and Yellow were sold in, and the character
// set each one's names are written in. French and German share one font and
// one map of bytes to letters, Spanish and Italian another; English and
// Japanese have one each.
namespace game {

enum class Language : uint8_t { English, French, German, Spanish, Italian, Japanese };

enum class CharacterSet : uint8_t { English, FrenchGerman, SpanishItalian, Japanese };

struct LanguageRow {
    Language language;
    std::string_view code;  // ISO 639-1
    CharacterSet characters;
};

inline constexpr LanguageRow kLanguages[] = {
    {Language::English,  "en", CharacterSet::English},
    {Language::French,   "fr", CharacterSet::FrenchGerman},
    {Language::German,   "de", CharacterSet::FrenchGerman},
    {Language::Spanish,  "es", CharacterSet::SpanishItalian},
    {Language::Italian,  "it", CharacterSet::SpanishItalian},
    {Language::Japanese, "ja", CharacterSet::Japanese},
};

constexpr const LanguageRow& RowOf(Language language) { return kLanguages[size_t(language)]; }
constexpr CharacterSet CharacterSetOf(Language language) { return RowOf(language).characters; }
constexpr std::string_view CodeOf(Language language) { return RowOf(language).code; }

// The language of a code ("de"); none for a code of no language of the games.
constexpr std::optional<Language> LanguageOfCode(std::string_view code) {
    for (const LanguageRow& row : kLanguages)
        if (row.code == code) return row.language;
    return std::nullopt;
}

// Languages as a set, one bit each: the naming screens that type a letter.
using LanguageSet = uint8_t;
constexpr LanguageSet SetOf(Language language) { return LanguageSet(1u << unsigned(language)); }
constexpr bool Holds(LanguageSet set, Language language) { return (set & SetOf(language)) != 0; }

}  // namespace game
