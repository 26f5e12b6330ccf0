#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Language.h"

// Species, moves, items and types by the names the games print, in the
// language of a game, for front ends that read names a person typed. A name
// is taken in that language or in English alike (GLURAK and CHARIZARD), and
// loosely:
// case does not matter, nor accents (é against e, Ä against A, ß against SS),
// nor spaces, hyphens, periods or apostrophes (POKEBALL is POKé BALL, MR MIME
// is MR.MIME, SOFT-BOILED is SOFTBOILED), and NIDORAN♀ may be typed
// NIDORAN F. A Japanese name may be typed in hiragana or katakana, a voiced
// kana as one character or as its kana and mark, digits and signs half or
// full width. A name that is none comes back with the nearest known one, for
// the refusal to suggest. Names given back are always the game's spelling.
// Without a language, the English games' names.
namespace save {

struct NameMatch {
    std::optional<uint8_t> code;  // the byte the save stores, when the name is known
    std::string nearest;          // else the known name nearest to it (see NearestName), or empty
};

// The game's spelling ("NIDORAN♀", "POKé BALL", "GLURAK"); none for a byte
// that is no species, move, item or type. Where two item ids share a name,
// the name belongs to the later id (PP UP is 0x4F, the one the game gives),
// and the other has none. The HMs and TMs are named as the game builds their
// names, from its prefix and two digits (HM01, VM01, ひでんマシン０１).
std::optional<std::string> SpeciesName(uint8_t speciesByte);
std::optional<std::string> SpeciesName(uint8_t speciesByte, game::Language language);
std::optional<std::string> MoveName(uint8_t move);
std::optional<std::string> MoveName(uint8_t move, game::Language language);
std::optional<std::string> ItemName(uint8_t item);
std::optional<std::string> ItemName(uint8_t item, game::Language language);
// The type codes 0x09..0x13, which no species or move has, are named none.
std::optional<std::string> TypeName(uint8_t typeCode);
std::optional<std::string> TypeName(uint8_t typeCode, game::Language language);

// SpeciesName without a copy: empty for a byte that is no species.
std::string_view SpeciesSpelling(uint8_t speciesByte, game::Language language);

NameMatch FindSpecies(std::string_view name);  // the species byte, not the dex number
NameMatch FindSpecies(std::string_view name, game::Language language);
NameMatch FindMove(std::string_view name);
NameMatch FindMove(std::string_view name, game::Language language);
NameMatch FindItem(std::string_view name);
NameMatch FindItem(std::string_view name, game::Language language);
NameMatch FindType(std::string_view name);
NameMatch FindType(std::string_view name, game::Language language);

// The one of known that is fewest single-character edits away from given,
// compared as the finders compare names, among those within two edits of
// it or beginning with the same three letters or more; the first such on a
// tie; empty where none is near.
std::string NearestName(std::string_view given, const std::vector<std::string>& known);

// How many single-character edits apart a and b are, compared as the
// finders compare names.
size_t NameDistance(std::string_view a, std::string_view b);

// A name as the finders compare it (case, accents, the script of kana,
// spaces and signs aside): the key that orders names and finds one in another.
std::u32string FoldedName(std::string_view name);

// Whether name holds part anywhere, compared as the finders compare names
// ("spark" in SPARKY); an empty part is in no name.
bool NameHolds(std::string_view name, std::string_view part);

}  // namespace save
