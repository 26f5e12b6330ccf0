#pragma once
#include <string>

#include "game/Language.h"
#include "save/SaveLanguage.h"
#include "save/SaveLayout.h"

// The languages of the games as this program says them: by name, with how
// the save's is known, and which a save of a layout may be of.
namespace cli {

// "German".
std::string LanguageName(game::Language language);

// The save's language as show's title and a refusal say it: "German", or
// where its names could be several languages' and it was guessed,
// "English, guessed from its names; --language sets it".
std::string LanguageSaid(const save::SaveLanguage& language);

// "English, German or Spanish"; "en, de or es".
std::string LanguagesSaid(game::LanguageSet languages);
std::string CodesSaid(game::LanguageSet languages);

// The languages a save at path of layout may be of, as a refusal allows
// them: "en, fr, de, es or it (red.sav is laid out as the games of those
// languages lay theirs out)", "ja (...)".
std::string LanguagesOfLayout(const save::SaveLayout& layout, const std::string& path);

// Every code: "en, fr, de, es, it or ja".
std::string EveryCode();

}  // namespace cli
