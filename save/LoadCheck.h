#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "file/BoundedFileRead.h"

namespace save {

// The load's answer, in the order of its checks.
enum class LoadVerdict {
    Loaded,
    Unreadable,      // cannot be opened or read whole
    WrongLength,     // fewer than 13604 or more than 50000 bytes
    JapaneseSave,    // a save of the Japanese games, laid out otherwise
    NoMembers,       // party count 0
    TooManyMembers,  // party count above 6
    BadSpecies,      // a party species byte that is no species
};

// What the game itself finds in the file when it starts.
enum class GameSees {
    ASave,
    NoGameSaved,  // a blank file, every byte alike, as an emulator makes one
    NoSave,       // no end mark in the player's name: the game offers no CONTINUE
};

struct LoadCheck {
    LoadVerdict verdict = LoadVerdict::Unreadable;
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
// was whole). The party checks come last: a save they refuse is still a
// save, and only a front end that shows a party member needs one.
LoadCheck CheckLoad(file::FileReadStatus read, std::span<const uint8_t> file);

// Whether a load with this verdict read a save of the international games:
// the right length, and not laid out as the Japanese ones.
constexpr bool TakesImage(LoadVerdict v) {
    return v != LoadVerdict::Unreadable && v != LoadVerdict::WrongLength && v != LoadVerdict::JapaneseSave;
}

}  // namespace save
