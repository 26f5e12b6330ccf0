#pragma once
#include <cstdint>
#include <span>

#include "save/MemberEntries.h"
#include "save/Member.h"

namespace save {

// The commit's answer: every entry taken, or the first entry refused.
enum class CommitVerdict {
    Accepted,
    LevelOutOfRange,       // 1..100
    MaxHpOutOfRange,       // 1..999
    AttackOutOfRange,      // 1..999
    DefenseOutOfRange,     // 4..999
    SpeedOutOfRange,       // 1..999
    SpecialOutOfRange,     // 4..999
    OtIdOutOfRange,        // 0..65535
    ExperienceOutOfRange,  // 1..16777215
    NicknameLength,        // 1..10 characters
    OtNameLength,          // 1..10 characters
};

// Checks the entries in their fixed order and takes each into member as soon
// as it passes; the first refusal ends the commit, and what passed before it
// stays taken. shown is what the member view put into the controls: level
// and experience are first made to agree, and a name left as shown keeps its
// slot's bytes. A species or move the entries leave unset keeps its byte.
CommitVerdict CommitEntries(const MemberEntries& entered, const MemberEntries& shown, Member& member);

// Whether a commit with this answer took the moves: they come after the
// numbers, before the names.
constexpr bool TookMoves(CommitVerdict v) {
    return v == CommitVerdict::Accepted || v == CommitVerdict::NicknameLength || v == CommitVerdict::OtNameLength;
}

}  // namespace save
