#pragma once
#include <cstdint>
#include <span>

#include "save/SaveLayout.h"

namespace save {

// How sure the bytes make the layout.
enum class LayoutBasis : uint8_t {
    // The layout's main checksum is right and everything it lays out reads as
    // the games write it, where the other layout's does not.
    Sure,
    // Its bytes read far better in one layout than in the other: a save the
    // game refuses for its checksum (a torn write, a damaged byte) is still
    // of its own layout, and players mend such saves with the editor.
    Structure,
    // Both layouts read about as well: the bytes cannot tell, and nothing is
    // written until the user says the save's language.
    Either,
};

struct LayoutDecision {
    const SaveLayout* layout = &kInternational;
    LayoutBasis basis = LayoutBasis::Structure;
    // Whether the main checksum of layout is right, as the game checks it:
    // the decision sums both layouts' main data, and the load takes the sum
    // from here instead of summing it again.
    bool checksumRight = false;
    bool operator==(const LayoutDecision&) const = default;
};

// The layout a save is in, weighed on what each layout would read there: the
// party list (a count of 0 to 6 ended by 0xFF, a species in each entry, each
// record starting with its entry's species, names ended within their slots),
// the player's and rival's names, the current box's list, the bag's and the
// PC's item lists, and the main checksum. One layout is taken only when it
// reads clearly better; where neither does, the bytes cannot tell only when
// the Japanese reading has a party list at all, else they are the
// international layout's, as is a blank file. image holds at least
// kLeastSaveSize bytes.
LayoutDecision DecideLayout(std::span<const uint8_t> image);

// The layout a user's word puts image in: chosen, where the decision is not
// Sure and image has a party list where chosen keeps one (a count of 0 to 6
// ended by 0xFF); else the decision.
LayoutDecision Chosen(std::span<const uint8_t> image, const LayoutDecision& decided, const SaveLayout& chosen);

}  // namespace save
