#pragma once
#include <string>

// The games' names for the page's pickers, in the words of a language of
// the games (its code, "de"): JSON [[byte, name], ...].
namespace web {

// In Pokedex order, each by its species byte.
std::string SpeciesNames(const std::string& language);
// By move number, from 1.
std::string MoveNames(const std::string& language);
// By item byte, the items the games have.
std::string ItemNames(const std::string& language);

}  // namespace web
