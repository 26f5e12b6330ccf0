// `quorvane-save show SAVE... [--box N] [--json]`: the save as a person reads it.
#include <iostream>
#include <memory>
#include <utility>

#include "cli/BadInput.h"
#include "cli/Commands.h"
#include "cli/EachSave.h"
#include "cli/LanguageWords.h"
#include "cli/SaveFile.h"
#include "cli/TextTable.h"
#include "save/HallOfFame.h"
#include "save/SaveLayout.h"

namespace cli {

using savejson::Shown;

namespace {

// "Pokemon Red or Blue (German)": the games, Japan's Green among them, and
// the language, with how it is known.
std::string GameTitle(const Json& game, const save::SaveDocument& document) {
    const bool japanese = document.Layout().kind == save::LayoutKind::Japanese;
    const std::string language = LanguageSaid(document.GameLanguage());
    if (game.is_null())
        return std::string("Pokemon Red, ") + (japanese ? "Green, " : "") + "Blue or Yellow (" + language +
               "; the save cannot tell which game; --game says)";
    if (game == "red/blue") return std::string("Pokemon Red") + (japanese ? ", Green" : "") + " or Blue (" + language + ")";
    std::string name = game;
    name[0] = char(std::toupper(uint8_t(name[0])));
    return "Pokemon " + name + " (" + language + ")";
}

std::string Joined(const Json& list, const std::string& separator, const std::string& none) {
    std::string text;
    for (const Json& entry : list) text += (text.empty() ? "" : separator) + Shown(entry);
    return text.empty() ? none : text;
}

std::string TwoDigits(const Json& n) {
    const std::string text = Shown(n);
    return text.size() < 2 ? "0" + text : text;
}

std::string Moves(const Json& member) {
    std::string text;
    for (const Json& slot : member["moves"])
        if (!slot["move"].is_null()) text += (text.empty() ? "" : ", ") + Shown(slot["move"]);
    return text.empty() ? "-" : text;
}

// A type's name without the ideographic spaces the Japanese games pad
// their short type names with (どく　), which a table pads anyway.
std::string TypeShown(const Json& type) {
    std::string name = Shown(type);
    const std::string padding = "\u3000";
    while (name.size() > padding.size() && name.ends_with(padding)) name.resize(name.size() - padding.size());
    return name;
}

// The two types the member battles with, as its status screen names a
// species' types: one name for a single type.
std::string Types(const Json& member) {
    const Json& types = member["types"];
    return types[0] == types[1] ? TypeShown(types[0]) : TypeShown(types[0]) + "/" + TypeShown(types[1]);
}

void PrintMembers(const Json& members, bool party, const std::string& indent) {
    TextTable table({"SLOT", "SPECIES", "TYPES", "NICKNAME", "LEVEL", "HP", "STATUS", "MOVES"});
    for (size_t i = 0; i < members.size(); ++i) {
        const Json& m = members[i];
        table.Add({std::to_string(i + 1), Shown(m["species"]), Types(m), Shown(m["nickname"]), Shown(m["level"]),
                   party ? Shown(m["hp"]) + "/" + Shown(m["stats"]["hp"]) : Shown(m["hp"]),
                   Joined(m["status"], ",", "-"), Moves(m)});
    }
    table.Print(std::cout, indent);
}

void PrintItems(const char* title, const Json& items, uint8_t capacity) {
    std::cout << title << " (" << items.size() << " of " << int(capacity) << "):";
    if (items.empty()) std::cout << " empty";
    std::cout << '\n';
    for (const Json& entry : items) std::cout << "  " << Shown(entry["item"]) << " x" << Shown(entry["count"]) << '\n';
}

// A member as a row of show's tables is in JSON: its slot, species, types,
// nickname, level, HP (with its maximum in the party), status and moves.
Json MemberRow(const Json& member, size_t slot, bool party) {
    Json moves = Json::array();
    for (const Json& m : member["moves"])
        if (!m["move"].is_null()) moves.push_back(m["move"]);
    Json row = {{"slot", slot},         {"species", member["species"]}, {"types", member["types"]},
                {"nickname", member["nickname"]}, {"level", member["level"]}, {"hp", member["hp"]}};
    if (party) row["max_hp"] = member["stats"]["hp"];
    row["status"] = member["status"];
    row["moves"] = moves;
    return row;
}

Json MemberRows(const Json& members, bool party) {
    Json rows = Json::array();
    for (size_t i = 0; i < members.size(); ++i) rows.push_back(MemberRow(members[i], i + 1, party));
    return rows;
}

// What show prints, as one JSON object (docs/quorvane-save-show.schema.json).
Json ShowJson(const std::string& savePath, const Json& j, const SaveFile& save, std::optional<int> box) {
    const Json& boxes = j["boxes"];
    if (box) {
        const Json& members = boxes["list"][size_t(*box - 1)];
        return {{"save", savePath},
                {"box", *box},
                {"current", *box == boxes["current"]},
                {"capacity", save.document.Layout().boxCapacity},
                {"members", members.is_null() ? Json(nullptr) : MemberRows(members, false)}};
    }
    const Json& t = j["trainer"];
    Json counts = Json::array();
    for (const Json& members : boxes["list"]) counts.push_back(members.is_null() ? Json(nullptr) : Json(members.size()));
    Json shown = {{"save", savePath},
                  {"game", j["game"]},
                  {"language", j["language"]},
                  {"trainer",
                   {{"name", t["name"]},
                    {"id", t["id"]},
                    {"money", t["money"]},
                    {"coins", t["coins"]},
                    {"badges", t["badges"]},
                    {"play_time", t["play_time"]},
                    {"rival", t["rival"]}}},
                  {"party", MemberRows(j["party"], true)},
                  {"boxes", {{"current", boxes["current"]}, {"formatted", boxes["formatted"]}, {"members", counts}}},
                  {"bag", j["bag"]},
                  {"pc_items", j["pc_items"]},
                  {"daycare", j["daycare"].is_null() ? Json(nullptr) : MemberRow(j["daycare"], 1, false)},
                  {"hall_of_fame",
                   {{"entered", save.document.GetHallOfFame().count}, {"teams_kept", j["hall_of_fame"].size()}}},
                  {"pokedex", {{"owned", j["pokedex"]["owned"].size()}, {"seen", j["pokedex"]["seen"].size()}}}};
    if (j.contains("pikachu")) shown["pikachu"] = j["pikachu"];
    return shown;
}

// One save shown: into shown with --json, else printed.
ExitStatus ShowOne(const std::string& savePath, std::optional<int> box, bool json, Json& shown,
                   const SaveOptions& options) {
    const SaveFile save = OpenSave(savePath, options);
    const uint8_t boxCount = save.document.Layout().boxCount;
    if (box && *box > boxCount) throw BadInput{"--box", std::to_string(*box), "1 to " + std::to_string(boxCount)};
    const Json j = SaveJson(save);
    if (json) {
        shown.push_back(ShowJson(savePath, j, save, box));
        return ExitStatus::Done;
    }
    const Json& boxes = j["boxes"];
    if (box) {
        const Json& members = boxes["list"][size_t(*box - 1)];
        std::cout << "Box " << *box << (*box == boxes["current"] ? " (current)" : "");
        if (members.is_null()) {
            std::cout << ": not in this file (it is too short to hold it)\n";
            return ExitStatus::Done;
        }
        std::cout << ": " << members.size() << " of " << int(save.document.Layout().boxCapacity) << '\n';
        if (!members.empty()) PrintMembers(members, false, "");
        return ExitStatus::Done;
    }
    const Json& t = j["trainer"];
    std::cout << GameTitle(j["game"], save.document) << ": " << savePath << "\n\n";
    TextTable trainer({"Trainer", Shown(t["name"]) + ", ID " + Shown(t["id"])});
    trainer.Add({"Money", "¥" + Shown(t["money"]) + ", coins " + Shown(t["coins"])});
    trainer.Add({"Badges", Joined(t["badges"], " ", "none") + " (" + std::to_string(t["badges"].size()) + " of 8)"});
    const Json& p = t["play_time"];
    trainer.Add({"Play time", Shown(p["hours"]) + ":" + TwoDigits(p["minutes"]) + ":" + TwoDigits(p["seconds"]) +
                                  (p["maxed"].get<bool>() ? " (stopped)" : "")});
    trainer.Add({"Rival", Shown(t["rival"])});
    trainer.Print(std::cout);

    std::cout << "\nParty (" << j["party"].size() << " of " << int(save::kMostPartyCount) << "):\n";
    PrintMembers(j["party"], true, "  ");

    std::cout << "\nBoxes (box " << Shown(boxes["current"]) << " current"
              << (boxes["formatted"].get<bool>() ? "" : "; never changed: the game formats them all at the first box change")
              << "):\n";
    std::vector<std::string> numbers = {"box"}, counts = {"members"};
    for (size_t b = 0; b < boxes["list"].size(); ++b) {
        const Json& members = boxes["list"][b];
        numbers.push_back(std::to_string(b + 1));
        counts.push_back(members.is_null() ? "-" : std::to_string(members.size()));
    }
    TextTable boxTable(numbers);
    boxTable.Add(counts);
    boxTable.Print(std::cout, "  ");
    std::cout << '\n';
    PrintItems("Bag", j["bag"], save::kBagCapacity);
    PrintItems("PC items", j["pc_items"], save::kPcItemsCapacity);
    std::cout << "Day Care: ";
    if (j["daycare"].is_null()) std::cout << "empty\n";
    else std::cout << Shown(j["daycare"]["species"]) << " (" << Types(j["daycare"]) << ") \"" << Shown(j["daycare"]["nickname"])
                   << "\", left at level " << Shown(j["daycare"]["level"]) << '\n';
    std::cout << "Hall of Fame: entered " << int(save.document.GetHallOfFame().count) << " times, " << j["hall_of_fame"].size()
              << " teams kept\n";
    std::cout << "Pokedex: " << j["pokedex"]["owned"].size() << " owned, " << j["pokedex"]["seen"].size() << " seen\n";
    if (j.contains("pikachu"))
        std::cout << "Pikachu: happiness " << Shown(j["pikachu"]["happiness"]) << ", mood " << Shown(j["pikachu"]["mood"]) << '\n';
    return ExitStatus::Done;
}

// Several saves one after another, a blank line between them; with --json
// a list of them (one save's object alone).
ExitStatus RunShow(const std::vector<std::string>& savePaths, std::optional<int> box, bool json,
                   const SaveOptions& options) {
    Json shown = Json::array();
    bool first = true;
    const ExitStatus status = ForEachSave(savePaths, [&](const std::string& savePath) {
        if (!json && !std::exchange(first, false)) std::cout << '\n';
        return ShowOne(savePath, box, json, shown, options);
    });
    if (json && savePaths.size() > 1) std::cout << shown.dump(2) << '\n';
    else if (json && !shown.empty()) std::cout << shown[0].dump(2) << '\n';
    return status;
}

struct ShowGiven {
    std::vector<std::string> savePaths;
    std::optional<int> box;
    bool json = false;
};

CommandRun DeclareShow(CLI::App& show) {
    const auto given = std::make_shared<ShowGiven>();
    Describe(show,
             "The save as a person reads it: the game and its language, trainer, party, boxes, bag, PC items, Day "
             "Care, Hall of Fame, Pokedex",
             "quorvane-save show red.sav --box 3");
    SavesArgument(show, given->savePaths);
    Optional(show, "--box", given->box, "One box as a table", 1, int(save::kMostBoxes));
    Flag(show, "--json", given->json, "What it shows as one JSON object (a list of them for several saves)");
    return [given](const SaveOptions& options) { return RunShow(given->savePaths, given->box, given->json, options); };
}

}  // namespace

constinit const Command kShowCommand{"show", DeclareShow};

}  // namespace cli
