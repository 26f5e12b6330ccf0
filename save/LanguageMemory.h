#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "game/Language.h"

// The language the user said a save is of, kept in the data folder for
// every front end and every later run: nothing in an international save
// says its language, and two front ends that read one save in two
// languages would write two different bytes for one letter. A save is
// known by whose game it is, the player's name as its bytes are and the
// ID (as the game tells one save from another), so that the word follows
// the save wherever it is copied, written or backed up.
namespace save {

// The language remembered for the save image holds; none when the user
// never said one, or the game sees no player in it.
std::optional<game::Language> RememberedLanguage(std::span<const uint8_t> image);

// Keeps language for the save image holds; false when it could not be kept
// (no player in it, no data folder, a write that failed).
bool RememberLanguage(std::span<const uint8_t> image, game::Language language);

// From now on the memory is read from its file once and kept, with every
// word this process keeps put into it as into the file: for a process that
// alone writes its data folder while it runs (the web page's module, whose
// folder lives in the browser's storage and is read once at its start),
// where looking for the file at every load costs more than the load. Any
// other process reads the file at every load, as another may have written
// it since.
void ReadLanguageMemoryOnce();

}  // namespace save
