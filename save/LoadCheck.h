#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "file/BoundedFileRead.h"

namespace save {

// The load's answer, in the order of its checks.
enum class LoadVerdict {
    Loaded,
    Unreadable,      // cannot be opened or read whole
    WrongLength,     // fewer than 13604 or more than 50000 bytes
    JapaneseSave,    // a save of the Japanese games, laid out otherwise
    PathTooLong,     // the path is longer than the 499 characters the editor keeps
    NoMembers,       // party count 0
    TooManyMembers,  // party count above 6
    BadSpecies,      // a party species byte that is no species
};

struct LoadCheck {
    LoadVerdict verdict = LoadVerdict::Unreadable;
    // Dex number of each member the party list shows: all of them, or those
    // before the first species that is none.
    std::vector<uint8_t> listedDex;
};

constexpr size_t kMaxSavPathLength = 499;

// The checks of a save file as it was read (read, and the bytes read when
// it was whole), chosen under path (UTF-8).
LoadCheck CheckLoad(file::FileReadStatus read, std::span<const uint8_t> file, std::string_view path);

// What the editor keeps of a load with this verdict: the file's bytes once
// its length passed and it was no Japanese save, its path once that fitted too.
constexpr bool TakesImage(LoadVerdict v) {
    return v != LoadVerdict::Unreadable && v != LoadVerdict::WrongLength && v != LoadVerdict::JapaneseSave;
}
constexpr bool TakesPath(LoadVerdict v) { return TakesImage(v) && v != LoadVerdict::PathTooLong; }

}  // namespace save
