#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "save/Member.h"

// Whose game a save is: the player's name and ID. The game itself tells one
// save from another by the ID: it asks before it saves over a file of
// another player ID. A backup of one game written into the save of another
// loses that other game, so a restore asks for it by name.
namespace save {

struct SaveOwner {
    NameSlot name{};  // the name's codes, then the end mark in every byte after them
    uint16_t id = 0;
    bool operator==(const SaveOwner&) const = default;
};

// nullopt for bytes in which the game sees no save: there is no player to tell.
std::optional<SaveOwner> OwnerOf(std::span<const uint8_t> image);

struct OtherGame {
    SaveOwner bytes;  // whose game the bytes to be written are
    SaveOwner file;   // whose game the file holds now
};

// Whether bytes are a save of another game than the file holds now: another
// player name or ID. nullopt where they are the same player's, or where
// either holds no save the game sees, which tells no player.
std::optional<OtherGame> AnotherGame(std::span<const uint8_t> bytes, std::span<const uint8_t> file);

}  // namespace save
