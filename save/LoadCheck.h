#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "file/BoundedFileRead.h"
#include "save/LayoutOfSave.h"
#include "save/SaveLayout.h"

namespace save {

// The load's answer, in the order of its checks.
enum class LoadVerdict {
    Loaded,
    Unreadable,      // cannot be opened or read whole
    WrongLength,     // fewer than 13604 or more than 50000 bytes
    JapaneseSave,    // a save of the Japanese games, or maybe one, where only the international layout is taken
    NoMembers,       // party count 0
    TooManyMembers,  // party count above 6
    BadSpecies,      // a party species byte that is no species
};

// Which layouts a load takes: every one, or the international one alone,
// for a front end that knows no other.
enum class LayoutsTaken { Every, InternationalOnly };

// What the game itself finds in the file when it starts.
enum class GameSees {
    ASave,
    NoGameSaved,  // a blank file, every byte alike, as an emulator makes one
    NoSave,       // no end mark in the player's name: the game offers no CONTINUE
};

struct LoadCheck {
    LoadVerdict verdict = LoadVerdict::Unreadable;
    // The layout the save is in (save/LayoutOfSave.h), for a file of the right length.
    const SaveLayout* layout = &kInternational;
    // How sure its bytes make that layout (save/LayoutOfSave.h).
    LayoutBasis layoutBasis = LayoutBasis::Structure;
    // Dex number of each member the party list shows: all of them, or those
    // before the first species that is none.
    std::vector<uint8_t> listedDex;
    // For a file the verdict takes (TakesImage): what the game sees in it,
    // and whether it takes the main checksum (else it says "The file data
    // is destroyed!" and loads nothing).
    GameSees game = GameSees::ASave;
    bool checksumAccepted = true;

    bool operator==(const LoadCheck&) const = default;
};

// The checks of a save file as it was read (read, and the bytes read when it
// was whole), in the layout it is in. The party checks come last: a save
// they refuse is still a save, and only a front end that shows a party
// member needs one. A layout the user chose (by the save's language) is
// taken where the bytes leave the layout open.
LoadCheck CheckLoad(file::FileReadStatus read, std::span<const uint8_t> file,
                    LayoutsTaken taken = LayoutsTaken::Every, const SaveLayout* chosen = nullptr);

// Whether a load with this verdict read a save of the games: the right
// length, and in a layout the load takes.
constexpr bool TakesImage(LoadVerdict v) {
    return v != LoadVerdict::Unreadable && v != LoadVerdict::WrongLength && v != LoadVerdict::JapaneseSave;
}

}  // namespace save
