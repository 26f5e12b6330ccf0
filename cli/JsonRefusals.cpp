/*
 * Converts the refusals thrown by the document's JSON code into BadInput. Each refusal's key and
 * value are kept, and its allowed wording is fitted to the save. WordJsonRefusals runs the given
 * work and rethrows each caught refusal in this form. An unknown key becomes UnknownKey so that a
 * caller can add the nearest known key.
 */
#include "cli/JsonRefusals.h"

#include "cli/LanguageWords.h"
#include "cli/RefusalText.h"

namespace cli {

namespace {

std::string LanguageAllowed(const savejson::LanguageRefused& refused, const save::SaveDocument& document) {
    using Why = savejson::LanguageRefused::Why;
    switch (refused.why) {
        case Why::NoSuchLanguage: return EveryCode();
        // For a language another layout uses, the allowed text lists the languages this save's
        // layout and path permit.
        case Why::OtherLayout: return LanguagesOfLayout(document.Layout(), document.Path());
    }
    return {};
}

}  // namespace

BadInput BadInputOf(const savejson::BadValue& refused) { return {refused.key, refused.value, refused.allowed}; }

void WordJsonRefusals(const save::SaveDocument& document, const std::function<void()>& work) {
    try {
        work();
    } catch (const savejson::UnknownKey& unknown) {
        throw UnknownKey{BadInputOf(unknown)};
    } catch (const savejson::NotThisGame& refused) {
        // The allowed text gains a hint to give --game.
        throw BadInput{refused.key, refused.value, refused.allowed + " (give --game where the save cannot tell it)"};
    } catch (const savejson::LanguageRefused& refused) {
        throw BadInput{refused.key, refused.value, LanguageAllowed(refused, document)};
    } catch (const savejson::BadValue& refused) {
        throw BadInputOf(refused);
    } catch (const savejson::NameRefused& refused) {
        // A refused name is worded with the character rules of the refusal's language.
        throw BadInput{refused.refusal.field, refused.refusal.value, NameAllowedText(refused.refusal, refused.language)};
    }
}

}  // namespace cli
