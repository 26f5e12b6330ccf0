// `quorvane-save show SAVE... [--box N] [--json]`: the save as a person reads it.
#include <iostream>
#include <memory>
#include <utility>

#include "cli/BadInput.h"
#include "cli/Commands.h"
#include "cli/EachSave.h"
#include "cli/ExportKeys.h"
#include "cli/LanguageWords.h"
#include "cli/SaveFile.h"
#include "cli/TextTable.h"
#include "save/HallOfFame.h"
#include "save/SaveLayout.h"

namespace cli {

using savejson::Shown;

namespace {

using Field = save::MemberField;
using Region = save::DocumentKey;
using Trainer = save::TrainerField;

// "Pokemon Red or Blue (German)": the games, Japan's Green among them, and
// the language, with how it is known.
std::string GameTitle(const Json& game, const save::SaveDocument& document) {
    // The Japanese layout adds Green to the titles, as those games had it.
    const bool japanese = document.Layout().kind == save::LayoutKind::Japanese;
    const std::string language = LanguageSaid(document.GameLanguage());
    // A null game means the bytes could not tell and no --game was given.
    if (game.is_null())
        return std::string("Pokemon Red, ") + (japanese ? "Green, " : "") + "Blue or Yellow (" + language +
               "; the save cannot tell which game; --game says)";
    if (game == "red/blue") return std::string("Pokemon Red") + (japanese ? ", Green" : "") + " or Blue (" + language + ")";
    std::string name = game;
    // The first letter is raised through uint8_t so a byte above 127 is not passed to toupper as
    // negative: "yellow" becomes "Yellow".
    name[0] = char(std::toupper(uint8_t(name[0])));
    return "Pokemon " + name + " (" + language + ")";
}

std::string Joined(const Json& list, const std::string& separator, const std::string& none) {
    std::string text;
    // ["BOULDER","CASCADE"] with " " gives "BOULDER CASCADE"; an empty list gives none.
    for (const Json& entry : list) text += (text.empty() ? "" : separator) + Shown(entry);
    return text.empty() ? none : text;
}

std::string TwoDigits(const Json& n) {
    const std::string text = Shown(n);
    // "7" becomes "07"; "12" stays as it is.
    return text.size() < 2 ? "0" + text : text;
}

std::string Moves(const Json& member) {
    std::string text;
    const std::string move = Leaf(save::MoveSlotField::Move);
    // Empty move slots hold null and are skipped; a member with no moves shows "-".
    for (const Json& slot : member[Leaf(Field::Moves)])
        if (!slot[move].is_null()) text += (text.empty() ? "" : ", ") + Shown(slot[move]);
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
    const Json& types = member[Leaf(Field::Types)];
    // Equal types print once: ["NORMAL","NORMAL"] gives "NORMAL", ["FIRE","FLYING"] gives
    // "FIRE/FLYING".
    return types[0] == types[1] ? TypeShown(types[0]) : TypeShown(types[0]) + "/" + TypeShown(types[1]);
}

void PrintMembers(const Json& members, bool party, const std::string& indent) {
    TextTable table({"SLOT", "SPECIES", "TYPES", "NICKNAME", "LEVEL", "HP", "STATUS", "MOVES"});
    for (size_t i = 0; i < members.size(); ++i) {
        const Json& m = members[i];
        const std::string hp = Shown(m[Leaf(Field::Hp)]);
        // Party rows show HP as current/maximum from the member's stats; other rows show current
        // HP only.
        table.Add({std::to_string(i + 1), Shown(m[Leaf(Field::Species)]), Types(m), Shown(m[Leaf(Field::Nickname)]),
                   Shown(m[Leaf(Field::Level)]), party ? hp + "/" + Shown(m[Leaf(Field::Stats)][Leaf(Field::MaxHp)]) : hp,
                   Joined(m[Leaf(Field::Status)], ",", "-"), Moves(m)});
    }
    table.Print(std::cout, indent);
}

void PrintItems(const char* title, const Json& items, uint8_t capacity) {
    // The capacity is cast to int so a uint8_t prints as a number, not a character.
    std::cout << title << " (" << items.size() << " of " << int(capacity) << "):";
    if (items.empty()) std::cout << " empty";
    std::cout << '\n';
    for (const Json& entry : items)
        std::cout << "  " << Shown(entry[Leaf(save::ItemField::Item)]) << " x" << Shown(entry[Leaf(save::ItemField::Count)]) << '\n';
}

// A member as a row of show's tables is in JSON, by the export's keys: its
// slot, species, types, nickname, level, HP (with its maximum in the party),
// status and moves.
Json MemberRow(const Json& member, size_t slot, bool party) {
    const std::string move = Leaf(save::MoveSlotField::Move);
    Json moves = Json::array();
    // Empty slots are dropped as in Moves, but the move names stay a list.
    for (const Json& m : member[Leaf(Field::Moves)])
        if (!m[move].is_null()) moves.push_back(m[move]);
    Json row = {{"slot", slot}};
    for (const Field field : {Field::Species, Field::Types, Field::Nickname, Field::Level, Field::Hp})
        row[Leaf(field)] = member[Leaf(field)];
    // max_hp is added only for party rows, matching the table.
    if (party) row["max_hp"] = member[Leaf(Field::Stats)][Leaf(Field::MaxHp)];
    row[Leaf(Field::Status)] = member[Leaf(Field::Status)];
    row[Leaf(Field::Moves)] = moves;
    return row;
}

Json MemberRows(const Json& members, bool party) {
    Json rows = Json::array();
    for (size_t i = 0; i < members.size(); ++i) rows.push_back(MemberRow(members[i], i + 1, party));
    return rows;
}

// What show prints, as one JSON object (docs/quorvane-save-show.schema.json).
Json ShowJson(const std::string& savePath, const Json& j, const SaveFile& save, std::optional<int> box) {
    const Json& boxes = j[Leaf(Region::Boxes)];
    const Json& list = boxes[Leaf(Region::BoxList)];
    if (box) {
        // ShowOne has already checked box against the layout's box count; the list counts from 0.
        const Json& members = list[size_t(*box - 1)];
        return {{"save", savePath},
                {"box", *box},
                {"current", *box == boxes[Leaf(Region::CurrentBox)]},
                {"capacity", save.document.Layout().boxCapacity},
                {"members", members.is_null() ? Json(nullptr) : MemberRows(members, false)}};
    }
    const Json& t = j[Leaf(Region::Trainer)];
    Json counts = Json::array();
    // One entry per box: its member count, or null for a box the file does not hold.
    for (const Json& members : list) counts.push_back(members.is_null() ? Json(nullptr) : Json(members.size()));
    Json trainer = Json::object();
    for (const Trainer field : {Trainer::Name, Trainer::Id, Trainer::Money, Trainer::Coins, Trainer::Badges,
                                Trainer::PlayTime, Trainer::Rival})
        trainer[Leaf(field)] = t[Leaf(field)];
    const Json& daycare = j[Leaf(Region::Daycare)];
    const Json& dex = j[Leaf(Region::Pokedex)];
    Json shown = {{"save", savePath}};
    for (const Region region : {Region::Game, Region::Language}) shown[Leaf(region)] = j[Leaf(region)];
    shown[Leaf(Region::Trainer)] = trainer;
    shown[Leaf(Region::Party)] = MemberRows(j[Leaf(Region::Party)], true);
    shown[Leaf(Region::Boxes)] = {{Leaf(Region::CurrentBox), boxes[Leaf(Region::CurrentBox)]},
                                  {Leaf(Region::BoxesFormatted), boxes[Leaf(Region::BoxesFormatted)]},
                                  {"members", counts}};
    for (const Region region : {Region::Bag, Region::PcItems}) shown[Leaf(region)] = j[Leaf(region)];
    shown[Leaf(Region::Daycare)] = daycare.is_null() ? Json(nullptr) : MemberRow(daycare, 1, false);
    // entered comes from the document's count, teams_kept from how many teams the export lists;
    // the two can differ.
    shown[Leaf(Region::HallOfFame)] = {{"entered", save.document.GetHallOfFame().count},
                                       {"teams_kept", j[Leaf(Region::HallOfFame)].size()}};
    shown[Leaf(Region::Pokedex)] = {{Leaf(Region::Owned), dex[Leaf(Region::Owned)].size()},
                                    {Leaf(Region::Seen), dex[Leaf(Region::Seen)].size()}};
    // Present only when the export has a pikachu object.
    if (j.contains(Leaf(Region::Pikachu))) shown[Leaf(Region::Pikachu)] = j[Leaf(Region::Pikachu)];
    return shown;
}

// One save shown: into shown with --json, else printed.
ExitStatus ShowOne(const std::string& savePath, std::optional<int> box, bool json, Json& shown,
                   const SaveOptions& options) {
    // Opened for reading, so no write turn is taken.
    const SaveFile save = OpenSave(savePath, options);
    const uint8_t boxCount = save.document.Layout().boxCount;
    // The parser limits --box to kMostBoxes; this layout may hold fewer, so a larger number is
    // refused here.
    if (box && *box > boxCount) throw BadInput{"--box", std::to_string(*box), "1 to " + std::to_string(boxCount)};
    // The whole export is built even when only one box is shown.
    const Json j = SaveJson(save);
    if (json) {
        shown.push_back(ShowJson(savePath, j, save, box));
        return ExitStatus::Done;
    }
    const Json& boxes = j[Leaf(Region::Boxes)];
    const Json& list = boxes[Leaf(Region::BoxList)];
    const Json& current = boxes[Leaf(Region::CurrentBox)];
    if (box) {
        const Json& members = list[size_t(*box - 1)];
        std::cout << "Box " << *box << (*box == current ? " (current)" : "");
        if (members.is_null()) {
            // A null entry means the file is too short to hold that box.
            std::cout << ": not in this file (it is too short to hold it)\n";
            return ExitStatus::Done;
        }
        std::cout << ": " << members.size() << " of " << int(save.document.Layout().boxCapacity) << '\n';
        if (!members.empty()) PrintMembers(members, false, "");
        return ExitStatus::Done;
    }
    // Shorthand for one trainer field of the export.
    const auto t = [&](Trainer field) -> const Json& { return j[Leaf(Region::Trainer)][Leaf(field)]; };
    std::cout << GameTitle(j[Leaf(Region::Game)], save.document) << ": " << savePath << "\n\n";
    TextTable trainer({"Trainer", Shown(t(Trainer::Name)) + ", ID " + Shown(t(Trainer::Id))});
    trainer.Add({"Money", "¥" + Shown(t(Trainer::Money)) + ", coins " + Shown(t(Trainer::Coins))});
    const Json& badges = t(Trainer::Badges);
    trainer.Add({"Badges", Joined(badges, " ", "none") + " (" + std::to_string(badges.size()) + " of 8)"});
    const auto p = [&](Trainer field) -> const Json& { return t(Trainer::PlayTime)[Leaf(field)]; };
    trainer.Add({"Play time", Shown(p(Trainer::Hours)) + ":" + TwoDigits(p(Trainer::Minutes)) + ":" +
                                  TwoDigits(p(Trainer::Seconds)) + (p(Trainer::ClockMaxed).get<bool>() ? " (stopped)" : "")});
    trainer.Add({"Rival", Shown(t(Trainer::Rival))});
    trainer.Print(std::cout);

    const Json& party = j[Leaf(Region::Party)];
    // Cast to int so the party limit prints as a number.
    std::cout << "\nParty (" << party.size() << " of " << int(save::kMostPartyCount) << "):\n";
    PrintMembers(party, true, "  ");

    const bool formatted = boxes[Leaf(Region::BoxesFormatted)].get<bool>();
    std::cout << "\nBoxes (box " << Shown(current) << " current"
              << (formatted ? "" : "; never changed: the game formats them all at the first box change")
              << "):\n";
    std::vector<std::string> numbers = {"box"}, counts = {"members"};
    for (size_t b = 0; b < list.size(); ++b) {
        const Json& members = list[b];
        numbers.push_back(std::to_string(b + 1));
        // A box the file does not hold is counted as "-".
        counts.push_back(members.is_null() ? "-" : std::to_string(members.size()));
    }
    TextTable boxTable(numbers);
    boxTable.Add(counts);
    boxTable.Print(std::cout, "  ");
    std::cout << '\n';
    PrintItems("Bag", j[Leaf(Region::Bag)], save::kBagCapacity);
    PrintItems("PC items", j[Leaf(Region::PcItems)], save::kPcItemsCapacity);
    std::cout << "Day Care: ";
    const Json& daycare = j[Leaf(Region::Daycare)];
    if (daycare.is_null()) std::cout << "empty\n";
    else std::cout << Shown(daycare[Leaf(Field::Species)]) << " (" << Types(daycare) << ") \"" << Shown(daycare[Leaf(Field::Nickname)])
                   << "\", left at level " << Shown(daycare[Leaf(Field::Level)]) << '\n';
    std::cout << "Hall of Fame: entered " << int(save.document.GetHallOfFame().count) << " times, "
              << j[Leaf(Region::HallOfFame)].size() << " teams kept\n";
    const Json& dex = j[Leaf(Region::Pokedex)];
    std::cout << "Pokedex: " << dex[Leaf(Region::Owned)].size() << " owned, " << dex[Leaf(Region::Seen)].size() << " seen\n";
    if (j.contains(Leaf(Region::Pikachu))) {
        const Json& pikachu = j[Leaf(Region::Pikachu)];
        std::cout << "Pikachu: happiness " << Shown(pikachu[Leaf(Region::Happiness)]) << ", mood " << Shown(pikachu[Leaf(Region::Mood)])
                  << '\n';
    }
    return ExitStatus::Done;
}

// Several saves one after another, a blank line between them; with --json
// a list of them (one save's object alone).
ExitStatus RunShow(const std::vector<std::string>& savePaths, std::optional<int> box, bool json,
                   const SaveOptions& options) {
    Json shown = Json::array();
    bool first = true;
    const ExitStatus status = ForEachSave(savePaths, [&](const std::string& savePath) {
        // exchange answers the old value, so every save but the first is preceded by a blank line.
        if (!json && !std::exchange(first, false)) std::cout << '\n';
        return ShowOne(savePath, box, json, shown, options);
    });
    // With several paths the output is a list of the saves that were shown; with one path the
    // object alone; with none shown nothing is printed.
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
    // Shared for the same reason as in set: the parser binds into it and the returned lambda keeps
    // it alive.
    const auto given = std::make_shared<ShowGiven>();
    Describe(show,
             "The save as a person reads it: the game and its language, trainer, party, boxes, bag, PC items, Day "
             "Care, Hall of Fame, Pokedex",
             "quorvane-save show red.sav --box 3");
    SavesArgument(show, given->savePaths);
    // The parser accepts 1 to kMostBoxes; ShowOne narrows it to the save's own box count.
    Optional(show, "--box", given->box, "One box as a table", 1, int(save::kMostBoxes));
    Flag(show, "--json", given->json, "What it shows as one JSON object (a list of them for several saves)");
    return [given](const SaveOptions& options) { return RunShow(given->savePaths, given->box, given->json, options); };
}

}  // namespace

// Registers show under its name, initialized at compile time.
constinit const Command kShowCommand{"show", DeclareShow};

}  // namespace cli
