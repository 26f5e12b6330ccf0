#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "save/MemberList.h"

// Where the twelve PC boxes live and how the game keeps them: the current box
// in the main data, the others in their slots of banks 2 and 3, each bank
// with a checksum over its six boxes and one per box. Until the player first
// changes boxes the game has never written the banks, and it formats them all
// at that first change: what lies there then is no box of this game.
namespace save {

uint8_t CurrentBox(std::span<const uint8_t> image);  // 0..127 as stored; the game's go to 11
bool HasChangedBoxes(std::span<const uint8_t> image);
// Whether the file is long enough to hold bank (0 for boxes 1-6, 1 for 7-12).
bool HasBank(std::span<const uint8_t> image, uint8_t bank);

// Where the game reads box (0..11) from: the main data for the current box,
// else its bank slot; none when the file is too short for that bank.
std::optional<size_t> BoxBlockAt(std::span<const uint8_t> image, uint8_t box);

// Whether the game would show box's members: the current box always, the
// others only once the player has changed boxes.
bool BoxIsLive(std::span<const uint8_t> image, uint8_t box);

// The box list at BoxBlockAt(box), exactly as stored.
MemberList ReadBox(std::span<const uint8_t> image, uint8_t box);
void WriteBox(std::span<uint8_t> image, uint8_t box, const MemberList& list);

// What the game does at the first box change: every bank slot emptied (count
// 0 and the end mark, nothing else), the "has changed boxes" bit set with the
// box number kept, and both banks' checksums written. Needs both banks.
void FormatBoxes(std::span<uint8_t> image);

// The checksum over a bank's six boxes, and each box's own, as the game
// writes them whenever it writes a box into that bank.
struct BankChecksums {
    uint8_t bank = 0;
    std::array<uint8_t, kBoxesPerBank> boxes{};  // the bank's first box first
};
BankChecksums ChecksumsOfBank(std::span<const uint8_t> image, uint8_t bank);
void StampBankChecksums(std::span<uint8_t> image, uint8_t bank);

}  // namespace save
