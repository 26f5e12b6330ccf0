#pragma once
#include <optional>

#include "game/Language.h"
#include "save/Member.h"
#include "save/MemberFile.h"
#include "save/SaveLayout.h"

// A member's names between the Japanese games and the others, whose letters
// share no byte's meaning: the real games cannot trade across that border,
// and a name copied byte for byte is another name there, or control codes.
namespace save {

// Names the user gives a member that comes in, in the save's letters.
struct GivenNames {
    std::optional<NameSlot> nickname;
    std::optional<NameSlot> otName;
};

// The names a member crossing the border needs given, and was not.
struct NamesNeeded {
    bool nickname = false;
    bool otName = false;
    bool Any() const { return nickname || otName; }
    bool operator==(const NamesNeeded&) const = default;
};

// Whose letters a member file's names are in: the Japanese games' where the
// file says so, or where its nickname is its species' name as they write it.
LayoutKind LettersOf(const DecodedMember& decoded);

// Puts the names of decoded, a member coming into a save of layout into and
// language, into member: the given ones; else the file's own bytes, where
// its letters are the save's; else, across the border, its species' name as
// the save's games write it for a nickname that was its species' name, and
// nothing for another name. Answers the names that needed giving and were
// not; member's names are then left as they were.
NamesNeeded TakeNames(const DecodedMember& decoded, LayoutKind into, game::Language language, const GivenNames& given,
                      Member& member);

}  // namespace save
