#pragma once
#include <QString>
#include "game/Language.h"
#include "save/SaveLanguage.h"

// The languages of the games, as the window names them.
namespace pc {

// A language of the games: "German".
QString LanguageText(game::Language language);
// A language as the Game menu offers it, "&German", and, for the one the
// save is read in, how that is known: "&German (guessed)".
QString LanguageMenuText(game::Language language);
QString LanguageMenuText(game::Language language, save::LanguageBasis basis);

}  // namespace pc
