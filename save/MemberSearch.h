#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "save/MemberSlot.h"

// Finding members across the whole save, as a player looks for one: in the
// party, every box the game shows, and the Day Care.
namespace save {

class SaveDocument;

// What of a member a text is looked for in.
enum class FindBy : uint8_t {
    Species,   // the text names its species, in the save's language or English (save/NameLookup.h)
    Nickname,  // its nickname holds the text
    Ot,        // its OT's name holds the text
};

// A member found, and what of it the text matched: one or more of species,
// nickname and OT, in that order.
struct MemberFound {
    MemberSlot slot;
    std::vector<FindBy> matched;
    bool operator==(const MemberFound&) const = default;
};

// Every member of the document text matches, by what by names or, without
// it, by any of the three: the party first, then the boxes in order, then
// the Day Care. Names are read as the save's language writes them and
// compared as the finders compare names (case and accents aside), so
// "spark" finds SPARKY.
std::vector<MemberFound> FindMembers(const SaveDocument& document, std::string_view text,
                                     std::optional<FindBy> by = std::nullopt);

}  // namespace save
