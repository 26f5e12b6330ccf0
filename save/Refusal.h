#pragma once
#include <optional>
#include <string>

namespace save {

// Why an edit of the save was refused: the field, the value it was given
// and what the field allows. Each front end says it in its own words.
struct Refusal {
    std::string field;    // e.g. "trainer.money", "party.2.level"
    std::string value;    // as given
    std::string allowed;  // e.g. "0 to 999999"
    bool operator==(const Refusal&) const = default;
};

// An edit's answer: nothing when it was taken whole, else the first value
// refused, with nothing written.
using EditVerdict = std::optional<Refusal>;

}  // namespace save
