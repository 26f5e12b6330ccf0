#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "save/Member.h"

// The 75-byte .pkm file that carries one party member between saves.
namespace member {

constexpr size_t kMemberFileSize = 75;
using MemberFile = std::array<uint8_t, kMemberFileSize>;

// Largest dex number and move number a member file may carry.
constexpr uint8_t kMaxFileDex = 151;
constexpr uint8_t kMaxFileMove = 165;

// What a member file gives back. The file does not carry the record's box
// level and type bytes, nor byte 10 of the name slots: they stay 0 here, and
// the import decides what they hold.
struct DecodedMember {
    save::PartyRecord record;
    std::array<uint8_t, 10> nickname{};
    std::array<uint8_t, 10> otName{};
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

// The member's record and bytes 0..9 of its two names, with its species as a
// dex number (0 for a byte that is no species).
MemberFile EncodeMemberFile(const save::Member& member);

// The bytes are read only when there are exactly 75.
DecodeResult DecodeMemberFile(std::span<const uint8_t> file);

}  // namespace member
