#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What the game would reject, misread or undo in a save, found by reading
// it as the game does.
namespace save {

struct Finding {
    std::string where;     // "checksum.main", "party.3", "boxes.2.5", "trainer.money", ...
    std::string what;      // what is wrong
    std::string gameDoes;  // what the game does with it
    // Information only: nothing the game rejects or undoes by itself (stats
    // that the formula does not give, which a player may want as they are).
    bool information = false;

    bool operator==(const Finding&) const = default;
};

// Every finding in a loaded save (at least 13604 bytes), in the order of the
// save's regions: checksums, trainer, items, party, Day Care, boxes.
std::vector<Finding> FindingsOf(std::span<const uint8_t> image);

// Whether the game would take the save as it is and undo nothing.
bool GameAcceptsAsIs(const std::vector<Finding>& findings);

}  // namespace save
