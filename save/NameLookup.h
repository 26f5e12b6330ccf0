#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Species, moves, items and types by the names the games print, for front ends that
// read names a person typed: case does not matter, nor é against e, nor
// spaces, hyphens, periods or apostrophes (POKEBALL is POKé BALL, MR MIME is
// MR.MIME, SOFT-BOILED is SOFTBOILED), and NIDORAN♀ may be typed NIDORAN F.
// A name that is none comes back with the nearest known one, for the
// refusal to suggest. Names given back are always the games' spelling.
namespace save {

struct NameMatch {
    std::optional<uint8_t> code;  // the byte the save stores, when the name is known
    std::string nearest;          // else the known name nearest to it
};

// The game's spelling ("NIDORAN♀", "POKé BALL"); none for a byte that is no
// species, move, item or type. Where two item ids share a name, the name belongs to
// the later id (PP UP is 0x4F, the one the game gives), and the other has none.
std::optional<std::string> SpeciesName(uint8_t speciesByte);
std::optional<std::string> MoveName(uint8_t move);
std::optional<std::string> ItemName(uint8_t item);
// A type code as the games name it; none for a code that is no type.
std::optional<std::string> TypeName(uint8_t type);

NameMatch FindSpecies(std::string_view name);  // the species byte, not the dex number
NameMatch FindMove(std::string_view name);
NameMatch FindItem(std::string_view name);
NameMatch FindType(std::string_view name);

// The one of known that is fewest single-character edits away from given,
// compared as the finders compare names; the first such on a tie.
std::string NearestName(std::string_view given, const std::vector<std::string>& known);

// How many single-character edits apart a and b are, compared as the
// finders compare names.
size_t NameDistance(std::string_view a, std::string_view b);

}  // namespace save
