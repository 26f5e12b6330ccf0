#pragma once
#include <array>
#include <optional>
#include <string>

// One member as the member controls hold it: the edits' texts, and the
// species and moves the choosers show, as the games number them.
namespace save {

struct MemberEntries {
    std::string level, maxHp, attack, defense, speed, special, experience, nickname, otName, otId;
    std::optional<uint8_t> dex;                      // none: the chooser shows no species
    std::array<std::optional<uint8_t>, 4> moves{};  // move numbers; 0 is an empty slot

    bool operator==(const MemberEntries&) const = default;
};

}  // namespace save
