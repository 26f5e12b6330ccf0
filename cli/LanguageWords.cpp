/*
 * Words the game languages in English for messages: each function walks game::kLanguages in its
 * order, keeps the rows that a set, a layout or nothing selects, and joins their names or codes
 * with OneOf. LanguageName is the one place where a language gets its English name.
 */
#include "cli/LanguageWords.h"

#include <vector>

namespace cli {

namespace {

// "a, b or c".
std::string OneOf(const std::vector<std::string>& words) {
    std::string text;
    // Puts no separator before the first word, " or " before the last and ", " between the others:
    // {"en"} gives "en", {"en","de"} gives "en or de", and three give "en, de or es". An empty
    // list gives an empty string.
    for (size_t i = 0; i < words.size(); ++i) text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return text;
}

}  // namespace

std::string LanguageName(game::Language language) {
    switch (language) {
        case game::Language::English: return "English";
        case game::Language::French: return "French";
        case game::Language::German: return "German";
        case game::Language::Spanish: return "Spanish";
        case game::Language::Italian: return "Italian";
        case game::Language::Japanese: return "Japanese";
    }
    // Reached only for a value outside the listed enumerators, whose name is then empty.
    return {};
}

std::string LanguageSaid(const save::SaveLanguage& language) {
    const std::string name = LanguageName(language.language);
    return language.Guessed() ? name + ", guessed from its names; --language sets it" : name;
}

std::string LanguagesSaid(game::LanguageSet languages) {
    std::vector<std::string> names;
    for (const game::LanguageRow& row : game::kLanguages)
        if (game::Holds(languages, row.language)) names.push_back(LanguageName(row.language));
    return OneOf(names);
}

std::string CodesSaid(game::LanguageSet languages) {
    std::vector<std::string> codes;
    for (const game::LanguageRow& row : game::kLanguages)
        if (game::Holds(languages, row.language)) codes.emplace_back(row.code);
    return OneOf(codes);
}

std::string LanguagesOfLayout(const save::SaveLayout& layout, const std::string& path) {
    std::vector<game::Language> languages;
    std::vector<std::string> codes;
    for (const game::LanguageRow& row : game::kLanguages)
        if (save::LayoutKindOf(row.language) == layout.kind) {
            languages.push_back(row.language);
            codes.emplace_back(row.code);
        }
    // If only one language uses this layout, it is named; if several do, the plural wording is
    // used.
    const std::string games = languages.size() == 1 ? "the " + LanguageName(languages[0]) + " games lay their saves out"
                                                    : "the games of those languages lay theirs out";
    return OneOf(codes) + " (" + path + " is laid out as " + games + ")";
}

std::string EveryCode() {
    std::vector<std::string> codes;
    for (const game::LanguageRow& row : game::kLanguages) codes.emplace_back(row.code);
    return OneOf(codes);
}

}  // namespace cli
