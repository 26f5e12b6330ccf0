// `quorvane-save find SAVE TEXT [--by species|nickname|ot]`
#include <algorithm>
#include <iostream>
#include <memory>

#include "cli/BadInput.h"
#include "cli/ChangeList.h"
#include "cli/Commands.h"
#include "cli/SaveFile.h"
#include "cli/TextTable.h"
#include "json/MemberJson.h"
#include "save/MemberSearch.h"
#include "save/NameLookup.h"
#include "save/PlaceKeys.h"

namespace cli {

using savejson::MemberJson;

namespace {

// --by's words, in the model's order of FindBy.
const std::vector<std::string> kByWords = {"species", "nickname", "ot"};

// Joins the --by words of the ways a member matched, in their given order, with ", " between them:
// {Species, Nickname} gives "species, nickname". Each FindBy value is used as an index into
// kByWords, so the enum and the list must keep the same order.
std::string MatchedText(const std::vector<save::FindBy>& matched) {
    std::string text;
    for (save::FindBy by : matched) text += (text.empty() ? "" : ", ") + kByWords[size_t(by)];
    return text;
}

ExitStatus RunFind(const std::string& savePath, const std::string& text, const std::optional<std::string>& byWord,
                   const SaveOptions& options) {
    // The save's game language decides how TEXT is read as a species name and how each found
    // member is summarised.
    const SaveFile save = OpenSave(savePath, options);
    const game::Language language = save.document.GameLanguage().language;
    std::optional<save::FindBy> by;
    // The word's position in kByWords becomes the FindBy: "nickname" is at 1, so it gives FindBy
    // value 1. With no --by, `by` stays empty and FindMembers is not limited to one field.
    if (byWord) by = save::FindBy(std::find(kByWords.begin(), kByWords.end(), *byWord) - kByWords.begin());
    // A species asked for by a name that is none is a slip, said with the nearest.
    if (by == save::FindBy::Species)
        if (const save::NameMatch species = save::FindSpecies(text, language); !species.code)
            throw BadInput{"TEXT", text, "a species of the games (nearest: " + species.nearest + ")"};
    // FindMembers gets the same optional `by`. Each result carries the slot it was found in and
    // every way it matched.
    const std::vector<save::MemberFound> found = save::FindMembers(save.document, text, by);
    // Finding nothing is reported on stderr, yet the exit status is still Done and no table is
    // printed.
    if (found.empty()) {
        std::cerr << "quorvane-save: no member matches " << text << '\n';
        return ExitStatus::Done;
    }
    TextTable table({"PLACE", "MEMBER", "MATCHED"});
    // Each row reads the member again from the document at its slot, to build the summary in the
    // save's language.
    for (const save::MemberFound& f : found)
        table.Add({save::NameOf(f.slot),
                   MemberSummary(MemberJson(*save.document.GetMember(f.slot), f.slot.place, language)),
                   MatchedText(f.matched)});
    table.Print(std::cout);
    return ExitStatus::Done;
}

struct FindGiven {
    std::string savePath;
    std::string text;
    std::optional<std::string> by;
};

CommandRun DeclareFind(CLI::App& find) {
    const auto given = std::make_shared<FindGiven>();
    Describe(find,
             "Finds members in the party, every box and the Day Care whose species TEXT names, or whose nickname or "
             "OT's name holds TEXT (case and accents aside), as the save's language writes them",
             "quorvane-save find red.sav pikachu    (and: find red.sav spark --by nickname, find red.sav ash --by ot)");
    SaveArgument(find, given->savePath);
    Required(find, "TEXT", given->text, "a species' name, or part of a nickname or an OT's name");
    Optional(find, "--by", given->by, "What TEXT is looked for in (else all three)", kByWords);
    // The parsed values land in the shared FindGiven when the command line is read. The returned
    // run reads them later, and the shared_ptr keeps them alive after DeclareFind returns.
    return [given](const SaveOptions& options) { return RunFind(given->savePath, given->text, given->by, options); };
}

}  // namespace

// Registers the command under the word "find" with the function that declares its arguments.
constinit const Command kFindCommand{"find", DeclareFind};

}  // namespace cli
