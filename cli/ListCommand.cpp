// `quorvane-save list species|moves|items`: the names set and apply take,
// in the games' spelling, with the numbers the save stores for them.
#include <iostream>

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
void ListSpecies(bool yellow) {
    TextTable table({"DEX", "SPECIES", "BYTE", "CATCH RATE"});
    for (const game::Species& s : game::kSpecies)
        table.Add({std::to_string(s.dex), *save::SpeciesName(s.internal), ByteText(s.internal),
                   std::to_string(yellow ? game::YellowCatchRate(s.dex) : s.catchRate)});
    table.Print(std::cout);
}

void ListMoves() {
    TextTable table({"NO.", "MOVE", "PP"});
    for (const game::Move& m : game::kMoves) table.Add({std::to_string(m.number), m.name, std::to_string(m.pp)});
    table.Print(std::cout);
}

// Each name once, with the id the game gives; key items said so.
void ListItems() {
    TextTable table({"ID", "ITEM", "KIND"});
    for (const game::Item& item : game::kItems)
        if (const auto name = save::ItemName(item.id)) table.Add({ByteText(item.id), *name, item.key ? "key item" : ""});
    table.Print(std::cout);
}

}  // namespace

int RunList(const std::string& what, const SaveOptions& options) {
    if (what == "species") ListSpecies(options.game == "yellow");
    else if (what == "moves") ListMoves();
    else ListItems();
    return 0;
}

}  // namespace cli
