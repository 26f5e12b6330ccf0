#pragma once
#include <cstdint>
#include <optional>
#include <random>

#include "game/Language.h"
#include "save/Edition.h"
#include "save/Member.h"
#include "save/Trainer.h"

// A member as the game creates one for the player (a gift, a trade's
// arrival, a catch), from no more than its species and level.
namespace save {

// The DVs and stat experience the game would draw or gather: a new member
// has 0 of each unless a player asks for more.
struct NewMemberGrowth {
    Dvs dvs;
    StatValues statExp{};
};

// DVs as the game draws them for a new Pokemon: each of the four 0..15,
// at random, the HP DV following from them.
Dvs RandomDvs(std::mt19937& random);

// A party member of species (the species byte) at level, made by trainer in
// edition of language:
// - the least experience of that level, the five stats by the formula, its
//   HP full, healthy;
// - the species' two types and its catch rate as that game keeps it (Yellow's
//   differ for a few species, and Yellow gives every KADABRA 0x60);
// - the moves and PP the game gives a new Pokemon of that species and level
//   (save/NewPokemonMoves.h);
// - the species' name as that language spells it as its nickname, as when
//   the player declines one (save/SpeciesNickname.h), and the trainer's
//   whole name slot and ID as its OT;
// - box level 0, as the game writes at creation: a box or the Day Care takes
//   it through Deposited (save/PcTransfer.h), as the game's PC does.
// None when species is no species or level is outside 1..100: those are
// the caller's to refuse, as it refuses any member's species and level.
std::optional<Member> NewMember(uint8_t species, uint8_t level, Edition edition, game::Language language,
                                const Trainer& trainer, const NewMemberGrowth& growth = {});
// The same member with its nickname slot left empty, for a caller that
// names it.
std::optional<Member> NewUnnamedMember(uint8_t species, uint8_t level, Edition edition, const Trainer& trainer,
                                       const NewMemberGrowth& growth = {});

}  // namespace save
