#pragma once
#include <string>
#include <vector>

#include "cli/JsonRefusals.h"
#include "cli/SaveFile.h"

// The keys `set` and `apply` take, for naming the one nearest to a key that
// is none: a player who types money means trainer.money, and one who types
// party.1.attack means one of the member's attacks.
namespace cli {

// How many parts of an unknown key the save has: all but its last.
size_t KnownParts(const UnknownKey& unknown);

// Every key of the save's export, with one member of each place in its
// slots' stead, its slot numbers as letters: "trainer.money",
// "party.N.level", "party.N.moves.K.pp", "boxes.B.S.nickname", "daycare.dvs.attack".
std::vector<std::string> KeysOf(const SaveFile& save);

// The one of keys nearest to typed, among those that begin with the first
// known parts of typed (the parts the save has: 0 when even the first is
// none): the nearest last part first (the same, then one that holds the
// other, as text_speed holds speed, then the fewest edits away), then the
// nearest whole key. A slot letter is shown as the number (or "*") typed in its place.
std::string NearestKey(const std::string& typed, size_t known, const std::vector<std::string>& keys);

}  // namespace cli
