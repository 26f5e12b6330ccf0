/*
 * Decides how an edit document's names are read. Without a "language", or with the save's own,
 * they are read as the save's. With another language, a language the user gave for the save stays
 * and only the names are read as the document's. A guessed language is replaced, with the save
 * reread as that language's games where their layout matches.
 */
#include "json/EditLanguage.h"

#include "save/DocumentKeys.h"

namespace savejson {

namespace {

// "en, fr, de, es, it, ja".
std::string EveryLanguageCode() {
    std::string codes;
    for (const game::LanguageRow& row : game::kLanguages) codes += (codes.empty() ? "" : ", ") + std::string(row.code);
    return codes;
}

}  // namespace

NameReading ReadingOf(save::SaveDocument& d, const Json& edits, std::optional<DocumentLanguage>& said) {
    const save::SaveLanguage before = d.GameLanguage();
    const std::string key = save::FieldKey(save::DocumentKey::Language);
    if (!edits.contains(key)) return NameReading::OfSave(before);
    const Json& given = edits[key];
    const std::optional<game::Language> language =
        given.is_string() ? game::LanguageOfCode(given.get<std::string>()) : std::nullopt;
    if (!language)
        throw LanguageRefused{{key, Shown(given), "a language of the games: " + EveryLanguageCode()},
                              LanguageRefused::Why::NoSuchLanguage};
    if (*language == before.language) return NameReading::OfSave(before);
    said = DocumentLanguage{Shown(given), *language, before.language, false};
    // The user's word on the save's language wins, so the save is left as it is.
    if (before.basis == save::LanguageBasis::Given) return {*language, before};
    if (!d.SetLanguage(*language))
        throw LanguageRefused{{key, Shown(given), "a language whose games lay their saves out as this one is laid out"},
                              LanguageRefused::Why::OtherLayout};
    // Reached only after SetLanguage succeeded.
    said->saveReadAsIt = true;
    return NameReading::OfSave(d.GameLanguage());
}

}  // namespace savejson
