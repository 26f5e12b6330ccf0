// `quorvane-save list species|moves|items`: the names set and apply take,
// in the spelling of the games of a language, with the numbers the save
// stores for them.
#include <iostream>
#include <memory>

#include "cli/Commands.h"
#include "cli/JsonValues.h"
#include "cli/TextTable.h"
#include "game/ItemTable.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"
#include "game/YellowCatchRates.h"
#include "save/NameLookup.h"

namespace cli {

namespace {

// Dex number, name, the species byte, and the catch rate of the game named
// (Yellow's differs for a few species).
void ListSpecies(bool yellow, game::Language language) {
    TextTable table({"DEX", "SPECIES", "BYTE", "CATCH RATE"});
    for (const game::Species& s : game::kSpecies)
        table.Add({std::to_string(s.dex), *save::SpeciesName(s.internal, language), ByteText(s.internal),
                   std::to_string(yellow ? game::YellowCatchRate(s.dex) : s.catchRate)});
    table.Print(std::cout);
}

void ListMoves(game::Language language) {
    TextTable table({"NO.", "MOVE", "PP"});
    for (const game::Move& m : game::kMoves)
        table.Add({std::to_string(m.number), *save::MoveName(m.number, language), std::to_string(m.pp)});
    table.Print(std::cout);
}

// Each name once, with the id the game gives; key items said so.
void ListItems(game::Language language) {
    TextTable table({"ID", "ITEM", "KIND"});
    for (const game::Item& item : game::kItems)
        if (const auto name = save::ItemName(item.id, language))
            table.Add({ByteText(item.id), *name, item.key ? "key item" : ""});
    table.Print(std::cout);
}

ExitStatus RunList(const std::string& what, const SaveOptions& options) {
    const game::Language language = options.language.value_or(game::Language::English);
    if (what == "species") ListSpecies(options.game == "yellow", language);
    else if (what == "moves") ListMoves(language);
    else ListItems(language);
    return ExitStatus::Done;
}

CommandRun DeclareList(CLI::App& list) {
    const auto what = std::make_shared<std::string>();
    Describe(list,
             "The species, moves or items by the names set and apply take, in the games' spelling, with their numbers; "
             "--language names them as the games of that language do (set and apply take those names and the English "
             "ones alike), --game yellow gives Yellow's catch rates",
             "quorvane-save list items    (or: quorvane-save list species --language de --game yellow)");
    Required(list, "WHAT", *what, "species, moves or items", {"species", "moves", "items"});
    return [what](const SaveOptions& options) { return RunList(*what, options); };
}

}  // namespace

constinit const Command kListCommand{"list", DeclareList};

}  // namespace cli
