#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "save/Member.h"
#include "save/Trainer.h"

// What Yellow does with its Pikachu's happiness and mood (save::Pikachu),
// as the game's own scripts read and change them.
namespace save {

// Happiness at a new game.
constexpr uint8_t kNewGameHappiness = 90;
// Melanie in Cerulean gives her Bulbasaur only at this happiness or more.
constexpr uint8_t kMelaniesBulbasaurHappiness = 147;
// The calm mood: a new game's, and the one each step brings it back toward.
constexpr uint8_t kCalmMood = 128;

// How much the game adds to happiness, or takes from it, for a few things,
// at a happiness: below 100, at 100 to 199, and at 200 and more each have
// their own (clamped at 0 and 255).
struct HappinessChanges {
    int levelUp;
    int walking;  // one chance in two every 256 steps
    int deposited;
    int fainted;
};
HappinessChanges HappinessChangesAt(uint8_t happiness);

// The party slot (from 0) of the Pikachu the game changes happiness for:
// a PIKACHU whose OT ID is the player's ID and whose OT name starts with the
// same 5 bytes as the player's name. The game looks each time; none when no
// member is such.
std::optional<uint8_t> HappyPikachuSlot(const std::vector<Member>& party, const Trainer& trainer);

}  // namespace save
