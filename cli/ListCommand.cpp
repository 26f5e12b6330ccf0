// `quorvane-save list species|moves|items`: the names set and apply take,
// in the spelling of the games of a language, with the numbers the save
// stores for them.
#include <iostream>
#include <memory>

#include "cli/Commands.h"
#include "cli/TextTable.h"
#include "game/ItemTable.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"
#include "game/YellowCatchRates.h"
#include "json/JsonValues.h"
#include "save/NameLookup.h"

namespace cli {

using savejson::ByteText;
using savejson::Json;

namespace {

// One list, as a table or as JSON: a column's heading in the table and its
// key in JSON, each row as the table shows it and as JSON gives it (numbers
// as numbers, a key item as true).
struct Listed {
    std::vector<std::string> headings;
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> cells;
    std::vector<std::vector<Json>> values;

    void Add(std::vector<std::string> shown, std::vector<Json> value) {
        cells.push_back(std::move(shown));
        values.push_back(std::move(value));
    }

    void Print(bool json) const {
        if (!json) {
            TextTable table(headings);
            for (const std::vector<std::string>& row : cells) table.Add(row);
            table.Print(std::cout);
            return;
        }
        Json list = Json::array();
        for (const std::vector<Json>& row : values) {
            Json entry = Json::object();
            for (size_t i = 0; i < keys.size(); ++i) entry[keys[i]] = row[i];
            list.push_back(std::move(entry));
        }
        std::cout << list.dump(2) << '\n';
    }
};

// Dex number, name, the species byte, and the catch rate of the game named
// (Yellow's differs for a few species).
Listed Species(bool yellow, game::Language language) {
    Listed listed{{"DEX", "SPECIES", "BYTE", "CATCH RATE"}, {"dex", "species", "byte", "catch_rate"}, {}, {}};
    for (const game::Species& s : game::kSpecies) {
        const std::string name = *save::SpeciesName(s.internal, language);
        const int catchRate = yellow ? game::YellowCatchRate(s.dex) : s.catchRate;
        listed.Add({std::to_string(s.dex), name, ByteText(s.internal), std::to_string(catchRate)},
                   {s.dex, name, s.internal, catchRate});
    }
    return listed;
}

Listed Moves(game::Language language) {
    Listed listed{{"NO.", "MOVE", "PP"}, {"number", "move", "pp"}, {}, {}};
    for (const game::Move& m : game::kMoves) {
        const std::string name = *save::MoveName(m.number, language);
        listed.Add({std::to_string(m.number), name, std::to_string(m.pp)}, {m.number, name, m.pp});
    }
    return listed;
}

// Each name once, with the id the game gives; key items said so.
Listed Items(game::Language language) {
    Listed listed{{"ID", "ITEM", "KIND"}, {"id", "item", "key_item"}, {}, {}};
    for (const game::Item& item : game::kItems)
        if (const auto name = save::ItemName(item.id, language))
            listed.Add({ByteText(item.id), *name, item.key ? "key item" : ""}, {item.id, *name, item.key});
    return listed;
}

ExitStatus RunList(const std::string& what, bool json, const SaveOptions& options) {
    const game::Language language = options.language.value_or(game::Language::English);
    if (what == "species") Species(options.game == "yellow", language).Print(json);
    else if (what == "moves") Moves(language).Print(json);
    else Items(language).Print(json);
    return ExitStatus::Done;
}

struct ListGiven {
    std::string what;
    bool json = false;
};

CommandRun DeclareList(CLI::App& list) {
    const auto given = std::make_shared<ListGiven>();
    Describe(list,
             "The species, moves or items by the names set and apply take, in the games' spelling, with their numbers; "
             "--language names them as the games of that language do (set and apply take those names and the English "
             "ones alike), --game yellow gives Yellow's catch rates",
             "quorvane-save list items    (or: quorvane-save list species --language de --game yellow)");
    Required(list, "WHAT", given->what, "species, moves or items", {"species", "moves", "items"});
    Flag(list, "--json", given->json, "The list as JSON: one object a row, numbers as numbers");
    return [given](const SaveOptions& options) { return RunList(given->what, given->json, options); };
}

}  // namespace

constinit const Command kListCommand{"list", DeclareList};

}  // namespace cli
