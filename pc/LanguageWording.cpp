/*
 * Gives the window's translated name for each game language, plain or with a menu accelerator, and
 * for the menu entry of the save's own language adds how that language was found.
 */
#include "pc/LanguageWording.h"

#include "pc/WordingContext.h"

namespace pc {

QString LanguageText(game::Language language) {
    switch (language) {
        case game::Language::English: return Words::tr("English");
        case game::Language::French: return Words::tr("French");
        case game::Language::German: return Words::tr("German");
        case game::Language::Spanish: return Words::tr("Spanish");
        case game::Language::Italian: return Words::tr("Italian");
        // Japanese, and any value outside the listed ones, falls through to the return after the
        // switch.
        case game::Language::Japanese: break;
    }
    return Words::tr("Japanese");
}

QString LanguageMenuText(game::Language language) {
    switch (language) {
        case game::Language::English: return Words::tr("&English");
        case game::Language::French: return Words::tr("&French");
        case game::Language::German: return Words::tr("&German");
        case game::Language::Spanish: return Words::tr("&Spanish");
        case game::Language::Italian: return Words::tr("&Italian");
        case game::Language::Japanese: break;
    }
    return Words::tr("&Japanese");
}

QString LanguageMenuText(game::Language language, save::LanguageBasis basis) {
    switch (basis) {
        case save::LanguageBasis::Guess: return Words::tr("%1 (guessed)").arg(LanguageMenuText(language));
        case save::LanguageBasis::Names: return Words::tr("%1 (as its names tell)").arg(LanguageMenuText(language));
        // A language given or known from the layout is shown without a note.
        case save::LanguageBasis::Given:
        case save::LanguageBasis::Layout: break;
    }
    return LanguageMenuText(language);
}

}  // namespace pc
