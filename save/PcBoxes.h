#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "save/SaveLayout.h"

// Where the PC boxes live and how the game keeps them: the current box in
// the main data, the others in their slots of banks 2 and 3, each bank
// followed by what the game sums of it. Until the player first changes
// boxes the game has never written the banks, and it formats them all at
// that first change: what lies there then is no box of this game. Boxes are
// numbered from 0 (BOX 1); image holds a save of layout.
namespace save {

uint8_t CurrentBox(std::span<const uint8_t> image, const SaveLayout& layout);  // 0..127 as stored
bool HasChangedBoxes(std::span<const uint8_t> image, const SaveLayout& layout);
// Whether the file is long enough to hold bank (0 for the first half of the
// boxes, 1 for the second) and what follows it.
bool HasBank(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t bank);

// Where the game reads box from: the main data for the current box, else its
// bank slot; none when the file is too short for that bank.
std::optional<size_t> BoxBlockAt(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t box);

// Whether the game would show box's members: the current box always, the
// others only once the player has changed boxes.
bool BoxIsLive(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t box);

// What the game does at the first box change: every bank slot emptied (count
// 0 and the end mark, nothing else) and the "has changed boxes" bit set with
// the box number kept. The international games then write both banks'
// checksums; the Japanese games' bank byte, which counts its own old value,
// is the write's to stamp once for the bank (StampBankChecksums). Needs both
// banks.
void FormatBoxes(std::span<uint8_t> image, const SaveLayout& layout);

// The international games' checksums of a bank: over its boxes, and each
// box's own.
struct BankChecksums {
    uint8_t bank = 0;
    // The bank's first box first, as many as the layout's banks hold: no
    // list on the heap for a sum the findings and every write of a box take.
    std::array<uint8_t, kMostBoxes / kBoxBanks> boxes{};
};
BankChecksums ChecksumsOfBank(std::span<const uint8_t> image, const SaveLayout& layout, uint8_t bank);

// Writes what the game writes after bank's boxes each time it writes a box
// into that bank: the international games the checksums of ChecksumsOfBank;
// the Japanese games one byte, 255 - (the sum of the boxes + old) mod 256,
// old being that byte as it stood before the write.
void StampBankChecksums(std::span<uint8_t> image, const SaveLayout& layout, uint8_t bank, uint8_t old);

}  // namespace save
