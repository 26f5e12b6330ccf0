/*
 * Yellow's Pikachu happiness rules as plain functions over the party and trainer: the amounts
 * happiness changes by at each happiness band, and which party slot holds the Pikachu the game
 * tracks.
 */
#include "save/PikachuHappiness.h"

#include <algorithm>

#include "game/SpeciesTable.h"

namespace save {

namespace {

// The internal species byte of the species table's entry for dex number 25; party records store
// internal bytes, not dex numbers.
constexpr uint8_t kPikachuSpecies = game::kSpecies[25 - 1].internal;
constexpr size_t kOtNameBytesCompared = 5;

}  // namespace

// Picks the band by happiness. For example, 150 fails the first test and passes the second, so a
// level up adds 3 and a deposit takes 3.
HappinessChanges HappinessChangesAt(uint8_t happiness) {
    if (happiness < 100) return {.levelUp = 5, .walking = 2, .deposited = -3, .fainted = -1};
    if (happiness < 200) return {.levelUp = 3, .walking = 1, .deposited = -3, .fainted = -1};
    return {.levelUp = 2, .walking = 1, .deposited = -5, .fainted = -1};
}

// Returns the first matching slot, so a later matching Pikachu is never chosen. Only 5 bytes of
// the OT name are compared, so both names must hold at least that many.
std::optional<uint8_t> HappyPikachuSlot(const std::vector<Member>& party, const Trainer& trainer) {
    for (size_t i = 0; i < party.size(); ++i) {
        const Member& m = party[i];
        if (m.record.species == kPikachuSpecies && m.record.otId == trainer.id &&
            std::equal(m.otName.begin(), m.otName.begin() + kOtNameBytesCompared, trainer.name.begin()))
            return uint8_t(i);
    }
    return std::nullopt;
}

}  // namespace save
