/*
 * Renames game-defined names in an exported JSON tree from one language's spellings to another's,
 * going through the games' numeric codes. Renaming walks the tree recursively, stepping through
 * every array and every object value. Under a species, move or item key, or on each entry of a
 * types list, it looks up the text's code in language `from` and writes that code's name in
 * language `to`. Nicknames, trainer names and all other values are never touched.
 */
#include "cli/GameNamesIn.h"

#include <optional>
#include <string>

#include "cli/ExportKeys.h"
#include "save/NameLookup.h"

namespace cli {

namespace {

using Find = save::NameMatch (*)(std::string_view, game::Language);
using Name = std::optional<std::string> (*)(uint8_t, game::Language);

struct Renaming {
    game::Language from, to;

    void Rename(Json& value, Find find, Name name) const {
        // Non-string values are left alone, such as a move slot holding null.
        if (!value.is_string()) return;
        // A text that names nothing in `from`, or a code with no name in `to`, is left as it was.
        if (const auto code = find(value.get<std::string>(), from).code)
            if (const auto renamed = name(*code, to)) value = *renamed;
    }

    // The export's keys of things the games name: a member's species, types
    // and moves, and items.
    void Walk(Json& node) const {
        if (node.is_array()) {
            for (Json& child : node) Walk(child);
            return;
        }
        if (!node.is_object()) return;
        for (auto& [key, child] : node.items()) {
            // A matched key is renamed and not descended into. Any other key's value is walked in
            // case it holds members or items further down.
            if (key == Leaf(save::MemberField::Species)) Rename(child, save::FindSpecies, save::SpeciesName);
            else if (key == Leaf(save::MoveSlotField::Move)) Rename(child, save::FindMove, save::MoveName);
            else if (key == Leaf(save::ItemField::Item)) Rename(child, save::FindItem, save::ItemName);
            else if (key == Leaf(save::MemberField::Types) && child.is_array())
                for (Json& type : child) Rename(type, save::FindType, save::TypeName);
            else Walk(child);
        }
    }
};

}  // namespace

void NameGameThingsIn(Json& exported, game::Language from, game::Language to) {
    // When both languages are the same, the tree already has the right names, so it is not walked.
    if (from != to) Renaming{from, to}.Walk(exported);
}

}  // namespace cli
