#pragma once
#include <cstdint>
#include <vector>

#include "game/Language.h"
#include "save/Member.h"

// The orders a player sorts a box in.
namespace save {

enum class BoxOrder : uint8_t {
    Dex,    // by the species' Pokedex number, the lowest first
    Name,   // by nickname, as the save's language writes it, A to Z (the finders' folding: case and accents aside)
    Level,  // by the level the box shows, the lowest first
};

// members in order, read in the games of language; members alike in it keep
// the order they had, so sorting twice moves nothing.
std::vector<Member> InOrder(std::vector<Member> members, BoxOrder order, game::Language language);

}  // namespace save
