/*
 * Applies a JSON edit document to an opened save and turns what the save model reports back into
 * lines for the user. ApplyEdits builds the edit choices from the save's --game and --no-carry
 * options. It runs the model's edit inside WordJsonRefusals, so a refusal leaves this function as
 * the header says and no lines are built. After a finished edit it answers the language line
 * first, if the model reported one, then one line for each value not taken as given.
 */
#include "cli/SaveEdits.h"

#include "cli/JsonRefusals.h"
#include "cli/LanguageWords.h"
#include "cli/RefusalText.h"
#include "json/SaveEdits.h"

namespace cli {

namespace {

// Which language the document's names are read as, and the save's.
std::string LanguageLine(const savejson::DocumentLanguage& said, const std::string& path) {
    const std::string named = "quorvane-save: language=" + said.given + ": the document names things as the " +
                              LanguageName(said.names) + " games do";
    // saveReadAsIt false means --language fixed the save's language, so only the document's naming
    // is reported; true means the save was read in the document's language instead of the one its
    // names suggested.
    if (!said.saveReadAsIt) return named + "; " + path + " is of the " + LanguageName(said.before) + " games, as --language says";
    return named + ", and " + path + " is read as a save of them (its names suggested " + LanguageName(said.before) +
           "; --language says otherwise)";
}

// A NotTaken that is not an overruled value is taken as stats not kept; the names language only
// affects how an overruled value is worded.
std::string NotTakenText(const savejson::NotTaken& notTaken, game::Language names) {
    if (const auto* overruled = std::get_if<save::Overruled>(&notTaken)) return NotTakenLine(*overruled, names);
    const auto& stats = std::get<savejson::StatsNotKept>(notTaken);
    return StatsNotKeptLine(stats.key, stats.given);
}

}  // namespace

std::vector<std::string> ApplyEdits(SaveFile& save, const Json& edits) {
    const savejson::EditChoices choices{save.options.game,
                                        save.options.carryOwnMembers ? save::Carry::Members : save::Carry::Nothing};
    savejson::EditsApplied applied;
    // applied is filled inside the callback, so the lines below see the model's result only when
    // the edit returned normally.
    WordJsonRefusals(save.document, [&] { applied = savejson::ApplyEdits(save.document, edits, choices); });
    std::vector<std::string> lines;
    if (applied.language) lines.push_back(LanguageLine(*applied.language, save.document.Path()));
    for (const savejson::NotTaken& notTaken : applied.notTaken) lines.push_back(NotTakenText(notTaken, applied.names));
    return lines;
}

}  // namespace cli
