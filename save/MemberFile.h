#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/GameCounts.h"
#include "save/Member.h"

// The 75-byte .pkm file that carries one party member between saves.
namespace save {

constexpr size_t kMemberFileSize = 75;
using MemberFile = std::array<uint8_t, kMemberFileSize>;

// Largest dex number and move number a member file may carry: the games'.
constexpr uint8_t kMostFileDex = game::kSpeciesCount;
constexpr uint8_t kMostFileMove = game::kMoveCount;

// A name in the file: the first 10 bytes of the international games' 11-byte
// slot, whose last byte the file does not carry.
constexpr size_t kFileNameBytes = kInternational.NameLength();
using FileName = std::array<uint8_t, kFileNameBytes>;

// What a member file gives back. The file does not carry the record's box
// level and type bytes, nor the name slots' last byte: they stay 0 here, and
// the import decides what they hold.
struct DecodedMember {
    PartyRecord record;
    FileName nickname{};
    FileName otName{};
    // Whose letters the names are in, as the file says it: the Japanese
    // games', or (in every file the editor window or an older Quorvane
    // wrote) the others'.
    LayoutKind letters = LayoutKind::International;
};

// The reader's checks, in the order it makes them.
enum class MemberFileCheck {
    Ok,
    Unreadable,    // the file cannot be opened or read whole
    WrongLength,   // not exactly 75 bytes
    WrongMagic,    // does not start with "PKMN"
    BadCheckBytes, // XOR or SUM check byte does not match
    NoSuchSpecies, // plain byte 72 not 0, or dex number above 151
    NoSuchMove,    // a move number above 165
};

struct DecodeResult {
    MemberFileCheck check = MemberFileCheck::WrongLength;
    DecodedMember member;  // filled only when check is Ok
};

// The member's record and the first kFileNameBytes of its two names (a
// shorter slot's name ended and padded by 0x50, as the model keeps it), with
// its species as a dex number (0 for a byte that is no species).
// A member of a save of the Japanese layout has its names in the Japanese
// games' letters, which the file says (in a byte every reader leaves unread).
MemberFile EncodeMemberFile(const Member& member, LayoutKind letters = LayoutKind::International);

// The bytes are read only when there are exactly 75.
DecodeResult DecodeMemberFile(std::span<const uint8_t> file);

// Whether bytes start as a member file does, with "PKMN".
bool StartsAsMemberFile(std::span<const uint8_t> bytes);

}  // namespace save
